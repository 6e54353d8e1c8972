/*
 * Keeps the registered achievements and turns game notices into unlocks. Registration fills
 * parallel lists, one of achievements and one of what their conditions read, and the check state
 * refers to both by index, so their order must stay fixed. Each notice ends in checkAll, which
 * walks the locked indices and may be re-entered through the listeners it notifies. The state is
 * therefore brought up to date before each notice goes out, and the walk looks up its place again
 * on every turn.
 */
#include "gamelib/achievement/AchievementManager.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/context/IdleGameplayContext.h"

AchievementManager::AchievementManager(IdleGameplayContext& context) : gameContext(&context) {
    gameContext->eventManager->registerListener(this);
}

void AchievementManager::addPrototype(std::unique_ptr<AbstractAchievement> prototype) {
    if (!prototype) throw std::invalid_argument("addPrototype: no achievement");
    if (prototypes.contains(prototype->id)) {
        throw std::invalid_argument("achievement " + prototype->id + " is already registered");
    }
    prototype->lazyInitDescription(*gameContext);
    // Taken before the move below empties prototype; the object stays at the same address, so the
    // pointer holds while the map owns it.
    AbstractAchievement* achievement = prototype.get();
    const std::string id = prototype->id;
    prototypes.tryEmplace(id, std::move(prototype));
    registered.push_back(achievement);
    registeredReads.push_back(achievement->reads());
    // Registering leaves the unlocked set's count alone, so without this reset the new index would
    // not enter the locked list.
    state.lockedMadeAt.reset();
}

void AchievementManager::setUnlockedAchievementIds(OrderedSet<std::string> ids) {
    unlockedAchievementIds = std::move(ids);
    state.lockedMadeAt.reset();
}

void AchievementManager::lazyInit(AchievementMap catalogue,
                                  const std::vector<std::string>& achievementPrototypeIds) {
    for (const std::string& id : achievementPrototypeIds) {
        auto* entry = catalogue.findValue(id);
        if (entry == nullptr || !*entry)
            throw std::invalid_argument("achievement " + id + " is not in the catalogue");
        // Moves the entry out of the catalogue, so an id configured twice finds an empty entry the
        // second time and throws above.
        addPrototype(std::move(*entry));
    }
    totalAchievementIds = achievementPrototypeIds;
    achievementQueue = achievementPrototypeIds;
}

void AchievementManager::onResourceChange(const std::shared_ptr<const ResourceChangeMap>&,
                                          const ResourceHistoryMap&) {
    checkAll(false);
}

// The locked list follows the unlocked set: made anew whenever the set changed other than by this
// manager's own unlocks. Achievements it did not hold before were never tested, so the construction
// achievements are all tested again.
void AchievementManager::refreshLockedIfStale(bool& testConstructions) {
    const std::uint64_t setNow = unlockedAchievementIds.changeCount();
    // An empty lockedMadeAt equals no count, so a reset always leads to a rebuild.
    if (state.lockedMadeAt == setNow) return;
    state.locked.clear();
    for (std::size_t i = 0; i < registered.size(); ++i) {
        if (!unlockedAchievementIds.contains(registered[i]->id)) state.locked.push_back(i);
    }
    state.lockedMadeAt = setNow;
    state.constructionsTestedAt.reset();
    testConstructions = true;
}

void AchievementManager::checkAll(bool everything) {
    const ConstructionManager& constructions = *gameContext->constructionManager;
    bool testConstructions = everything || state.constructionsTestedAt != constructions.changeCount();
    refreshLockedIfStale(testConstructions);
    // Read before any condition runs: if the walk starts at 7 and a listener's change makes it 8,
    // the next check compares 7 with 8 and tests again.
    const std::uint64_t walkStart = constructions.changeCount();
    if (testConstructions) state.constructionsTestedAt = walkStart;
    // By registration index: an unlock notice may lead to a nested check, which unlocks (and takes
    // out of the list) achievements of its own; this walk goes on after the index it was at.
    for (std::size_t next = 0;;) {
        refreshLockedIfStale(testConstructions);
        // With 0, 2 and 5 locked, unlocking 2 makes next 3, and the search lands on 5 even if the
        // list was rebuilt meanwhile.
        auto it = std::lower_bound(state.locked.begin(), state.locked.end(), next);
        if (it == state.locked.end()) break;
        const std::size_t index = *it;
        next = index + 1;
        if (!testConstructions && registeredReads[index] == AchievementReads::CONSTRUCTIONS) {
            if (constructions.changeCount() == walkStart) continue;
            // Changed during this walk (a listener of an unlock): the rest is tested, and the next
            // check tests all of them, since those passed by before were not tested at this count.
            testConstructions = true;
            state.constructionsTestedAt.reset();
        }
        AbstractAchievement& achievement = *registered[index];
        // The condition must not change the locked list itself, because the iterator found above
        // is still used for the erase.
        if (!achievement.checkUnloack()) continue;
        state.locked.erase(it);
        unlockedAchievementIds.insert(achievement.id);
        // Takes over the count after its own insert, so the next refresh does not mistake this
        // unlock for an outside change. All three updates precede the notice, so a nested check
        // cannot unlock the same achievement twice.
        state.lockedMadeAt = unlockedAchievementIds.changeCount();
        gameContext->eventManager->notifyAchievementUnlock(achievement);
        if (achievement.awardResourceMap) {
            gameContext->storageManager->modifyAllResourceNum(*achievement.awardResourceMap, true);
        }
    }
}

AchievementInfoPackage AchievementManager::getAchievementInfoPackage() const {
    std::vector<const AbstractAchievement*> all;
    all.reserve(achievementQueue.size());
    const AbstractAchievement* firstLocked = nullptr;
    for (const std::string& id : achievementQueue) {
        const auto* entry = prototypes.findValue(id);
        // Configured ids without a registered achievement are left out here but still count in the
        // total.
        if (entry == nullptr) continue;
        all.push_back(entry->get());
        if (firstLocked == nullptr && !unlockedAchievementIds.contains(id)) firstLocked = entry->get();
    }
    return AchievementInfoPackage(firstLocked, static_cast<int32_t>(totalAchievementIds.size()),
                                  static_cast<int32_t>(unlockedAchievementIds.size()), std::move(all),
                                  unlockedAchievementIds);
}

void AchievementManager::copyFrom(const AchievementManager& live) {
    if (!prototypes.empty()) throw std::logic_error("copyFrom: the manager has achievements already");
    for (const auto& [id, achievement] : live.prototypes) {
        std::unique_ptr<AbstractAchievement> copied = achievement->copy();
        copied->lazyInitDescription(*gameContext);
        prototypes.tryEmplace(id, std::move(copied));
    }
    registered.reserve(live.registered.size());
    // Looked up by id so that the pointers lead to the copies, in the live order that the copied
    // reads and locked indices rely on.
    for (const AbstractAchievement* achievement : live.registered)
        registered.push_back(prototypes.at(achievement->id).get());
    // As the running one was told at registration, not asked again.
    registeredReads = live.registeredReads;
    totalAchievementIds = live.totalAchievementIds;
    achievementQueue = live.achievementQueue;
    unlockedAchievementIds = live.unlockedAchievementIds;
    // lockedMadeAt is compared with this count; if the two differed, the copy would rebuild its
    // list and retest the constructions where the running game would not.
    unlockedAchievementIds.continueChangeCountOf(live.unlockedAchievementIds);
    state = live.state;
}

void AchievementManager::describeState(std::vector<std::string>& lines) const {
    const auto count = [](const std::optional<std::uint64_t>& value) {
        return value ? std::to_string(*value) : std::string("never");
    };
    std::string unlocked = "achievements unlocked";
    for (const std::string& id : unlockedAchievementIds) unlocked += " " + id;
    lines.push_back(unlocked + ", changed " + std::to_string(unlockedAchievementIds.changeCount()) +
                    " times");
    std::string waiting = "achievements locked";
    // Prints ids in place of the stored indices; at() throws if an index lies outside the
    // registered list.
    for (std::size_t index : state.locked) waiting += " " + registered.at(index)->id;
    lines.push_back(waiting + ", made at " + count(state.lockedMadeAt));
    lines.push_back("achievements' constructions tested at " + count(state.constructionsTestedAt));
}
