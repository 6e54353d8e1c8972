/*
 * Sets up a complete island core for the tests and gives them short ways to change, run and read
 * it. The constructor joins the recording frontend, the dictionary, the loaders and the
 * configuration into one game and registers the boards as a listener, so that announcements are
 * kept. Tests then place constructions, set amounts and advance the logic frames by hand; no time
 * passes otherwise.
 */
#include "DemoGameCore/logic/IslandFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "gamelib/achievement/AbstractAchievement.h"

// Throws instead of returning an empty list, so that a test fails if the core ever reaches for
// files.
std::vector<std::string> RecordingFrontend::fileGetChilePathNames(const std::string&) {
    throw std::logic_error("fileGetChilePathNames is not used by the island content");
}

std::string RecordingFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("fileGetContent is not used by the island content");
}

// Both texts must match in full; part of a message does not count.
int32_t RecordingFrontend::count(const std::string& tag, const std::string& message) const {
    int32_t n = 0;
    for (const Line& line : lines) {
        if (line.tag == tag && line.message == message) ++n;
    }
    return n;
}

void RecordingBoards::showAchievementMaskBoard(const AbstractAchievement& prototype) {
    unlocked.push_back(prototype.id);
}

Island::Island(Language language, uint64_t seed) : random(seed) {
    // The game works with members of this island. It is declared last in the class, so it is built
    // after them and destroyed before them.
    game = std::make_unique<IdleGameplayExport>(
        frontend, dictionary, std::make_unique<DemoBuiltinConstructionsLoader>(random),
        std::make_unique<VerdaloAchievementLoader>(), FRAMES_PER_SECOND, config);
    game->applyLanguage(language);
    context().eventManager->registerListener(&boards);
}

std::shared_ptr<BaseConstruction> Island::place(const std::string& prototypeId, GridPosition position,
                                                int32_t proficiency, int32_t level) {
    constructions().loadInstance(ConstructionSaveData(prototypeId, level, level, proficiency, position));
    return at(position);
}

std::shared_ptr<BaseConstruction> Island::at(GridPosition position) {
    std::shared_ptr<BaseConstruction> found = constructions().getConstructionAt(position);
    // Records the failure and goes on, so the caller still receives a null pointer.
    EXPECT_NE(found, nullptr) << "nothing stands on " << position.toShowText();
    return found;
}

void Island::frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) game->onLogicFrame();
}

int64_t Island::amount(const std::string& resource) const {
    return game->gameplayContext->storageManager->getResourceNumOrZero(resource);
}

void Island::setAmount(const std::string& resource, int64_t value) {
    // Storage takes changes, not totals, so the difference is applied: from 1000 to 123 it is
    // -877.
    storage().modifyAllResourceNum(ResourceAmountMap{{resource, value - amount(resource)}}, true);
}

void Island::silenceAchievements(const std::optional<std::string>& except) {
    for (const std::string& id : config.achievementPrototypeIds) {
        // An empty `except` equals no id, so then all are marked. Writing to the set directly
        // skips the unlocking itself.
        if (id != except) context().achievementManager->unlockedAchievementIds.insert(id);
    }
}
