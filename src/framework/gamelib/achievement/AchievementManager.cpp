#include "gamelib/achievement/AchievementManager.h"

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
    const std::string id = prototype->id;
    prototypes.tryEmplace(id, std::move(prototype));
    lockedValid = false;
}

void AchievementManager::setUnlockedAchievementIds(OrderedSet<std::string> ids) {
    unlockedAchievementIds = std::move(ids);
    lockedValid = false;
}

void AchievementManager::refreshLocked() {
    if (checkDepth > 0 || (lockedValid && unlockedSizeSeen == unlockedAchievementIds.size())) return;
    locked.clear();
    for (auto& [id, achievement] : prototypes) {
        if (!unlockedAchievementIds.contains(id)) locked.push_back({achievement.get(), achievement->reads()});
    }
    lockedValid = true;
    unlockedSizeSeen = unlockedAchievementIds.size();
}

void AchievementManager::lazyInit(AchievementMap catalogue,
                                  const std::vector<std::string>& achievementPrototypeIds) {
    for (const std::string& id : achievementPrototypeIds) {
        auto* entry = catalogue.findValue(id);
        if (entry == nullptr || !*entry)
            throw std::invalid_argument("achievement " + id + " is not in the catalogue");
        addPrototype(std::move(*entry));
    }
    totalAchievementIds = achievementPrototypeIds;
    achievementQueue = achievementPrototypeIds;
}

void AchievementManager::onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                          const ResourceHistoryMap&) {
    checkAll(gameContext->constructionManager->runningChangeCount() != constructionsSeenAt,
             changeMap != nullptr && !changeMap->empty());
}

void AchievementManager::checkAll(bool constructionsMayHaveChanged, bool resourcesMayHaveChanged) {
    refreshLocked();
    if (constructionsMayHaveChanged)
        constructionsSeenAt = gameContext->constructionManager->runningChangeCount();
    ++checkDepth;
    // By index: a nested check (from an unlock notice) walks the same list.
    for (std::size_t i = 0; i < locked.size(); ++i) {
        AbstractAchievement* achievement = locked[i].achievement;
        if (achievement == nullptr) continue;
        // Someone else added to the set during this walk (a listener): look the id up after all.
        if (unlockedAchievementIds.size() != unlockedSizeSeen &&
            unlockedAchievementIds.contains(achievement->id)) {
            locked[i].achievement = nullptr;
            continue;
        }
        const AchievementReads reads = locked[i].reads;
        if (reads == AchievementReads::CONSTRUCTIONS && !constructionsMayHaveChanged) continue;
        if (reads == AchievementReads::RESOURCES && !resourcesMayHaveChanged) continue;
        if (!achievement->checkUnloack()) continue;
        locked[i].achievement = nullptr;
        unlockedAchievementIds.insert(achievement->id);
        unlockedSizeSeen = unlockedAchievementIds.size();
        gameContext->eventManager->notifyAchievementUnlock(*achievement);
        if (achievement->awardResourceMap) {
            gameContext->storageManager->modifyAllResourceNum(*achievement->awardResourceMap, true);
        }
    }
    if (--checkDepth == 0) std::erase_if(locked, [](const Locked& l) { return l.achievement == nullptr; });
}

AchievementInfoPackage AchievementManager::getAchievementInfoPackage() const {
    std::vector<const AbstractAchievement*> all;
    all.reserve(achievementQueue.size());
    const AbstractAchievement* firstLocked = nullptr;
    for (const std::string& id : achievementQueue) {
        const auto* entry = prototypes.findValue(id);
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
    if (live.checkDepth != 0) throw std::logic_error("copyFrom: a game is copied between its logic frames");
    for (const auto& [id, achievement] : live.prototypes) {
        std::unique_ptr<AbstractAchievement> copied = achievement->copy();
        copied->lazyInitDescription(*gameContext);
        prototypes.tryEmplace(id, std::move(copied));
    }
    totalAchievementIds = live.totalAchievementIds;
    achievementQueue = live.achievementQueue;
    unlockedAchievementIds = live.unlockedAchievementIds;
    locked.clear();
    locked.reserve(live.locked.size());
    for (const Locked& entry : live.locked) {
        AbstractAchievement* copied =
            entry.achievement == nullptr ? nullptr : prototypes.at(entry.achievement->id).get();
        locked.push_back({copied, entry.reads});
    }
    lockedValid = live.lockedValid;
    unlockedSizeSeen = live.unlockedSizeSeen;
    constructionsSeenAt = live.constructionsSeenAt;
}

void AchievementManager::describeState(std::vector<std::string>& lines) const {
    std::string unlocked = "achievements unlocked";
    for (const std::string& id : unlockedAchievementIds) unlocked += " " + id;
    lines.push_back(unlocked);
    std::string waiting = "achievements locked" + std::string(lockedValid ? "" : " (to be found again)");
    for (const Locked& entry : locked) waiting += " " + (entry.achievement ? entry.achievement->id : "-");
    lines.push_back(waiting);
    lines.push_back("achievements unlocked seen " + std::to_string(unlockedSizeSeen) +
                    ", constructions seen at " +
                    (constructionsSeenAt ? std::to_string(*constructionsSeenAt) : std::string("never")));
}
