/*
 * Builds a separate context from a live game, advances it, and describes a game's state as text
 * lines. The constructor starts with a fresh context and fills its managers from the live ones,
 * passing one GameplayCopy to the parts that hold constructions.
 */
#include "gamelib/forecast/GameplaySnapshot.h"

#include <stdexcept>

#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplayCopy.h"
#include "gamelib/portable/RandomSource.h"

GameplaySnapshot::GameplaySnapshot(const IdleGameplayContext& live, int64_t clockCount)
    : context_(
          std::make_unique<IdleGameplayContext>(frontend, *live.gameDictionary, live.LOGIC_FRAME_PER_SECOND)),
      clockCount_(clockCount) {
    // Lives only for this constructor; the random copies it makes go into `randoms` and stay with
    // the snapshot.
    GameplayCopy copy(*context_, randoms);
    context_->constructionFactory->copyFrom(*live.constructionFactory, copy);
    context_->storageManager->copyFrom(*live.storageManager);
    context_->buffManager->buffAmounts = live.buffManager->buffAmounts;
    context_->achievementManager->copyFrom(*live.achievementManager);
    context_->constructionManager->copyFrom(*live.constructionManager, copy);
    // Must follow both copies above, when every construction they reach has its counterpart.
    copy.linkNeighbours();
}

GameplaySnapshot::~GameplaySnapshot() = default;

void GameplaySnapshot::onLogicFrame() {
    context_->onLogicFrame();
    ++clockCount_;
    ++framesRun_;
}

const RandomSource* GameplaySnapshot::randomCopyOf(const RandomSource& live) const {
    for (const auto& [original, copied] : randoms) {
        // Matched by address, so the caller must pass the very source object that was copied, not
        // an equal one.
        if (original == &live) return copied.get();
    }
    return nullptr;
}

RandomSource* GameplaySnapshot::randomCopyOf(const RandomSource& live) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    return const_cast<RandomSource*>(std::as_const(*this).randomCopyOf(live));
}

std::vector<std::string> GameplaySnapshot::describeGameplayState(const IdleGameplayContext& context) {
    std::vector<std::string> lines;
    context.storageManager->describeState(lines);
    for (const auto& [id, amount] : context.buffManager->buffAmounts)
        lines.push_back("buff " + id + " " + std::to_string(amount));
    context.achievementManager->describeState(lines);
    context.constructionManager->describeState(lines);
    return lines;
}

std::vector<std::string> GameplaySnapshot::DroppingFrontend::fileGetChilePathNames(const std::string&) {
    throw std::logic_error("a snapshot of a game reads no files");
}

std::string GameplaySnapshot::DroppingFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("a snapshot of a game reads no files");
}
