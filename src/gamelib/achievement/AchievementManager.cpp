/*
 * Keeps the achievements by id next to a set of the ids already unlocked. Registration fills the
 * first, the listener callbacks run checkAll to fill the second, and getAchievementInfoPackage
 * reads both in configuration order. The context must outlive the manager, which holds only a
 * pointer to it.
 */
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
}

// Takes the catalogue by value because its entries are moved out. An id listed twice, such as "a",
// "a", therefore fails on its second turn: the entry is still there but empty.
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

void AchievementManager::checkAll() {
    for (auto& [id, achievement] : prototypes) {
        if (unlockedAchievementIds.contains(id)) continue;
        if (!achievement->checkUnloack()) continue;
        // Marked before the notice and the award, so that if either leads back into checkAll this
        // id is skipped and not paid twice.
        unlockedAchievementIds.insert(id);
        gameContext->eventManager->notifyAchievementUnlock(*achievement);
        if (achievement->awardResourceMap) {
            gameContext->storageManager->modifyAllResourceNum(*achievement->awardResourceMap, true);
        }
    }
}

AchievementInfoPackage AchievementManager::getAchievementInfoPackage() const {
    std::vector<const AbstractAchievement*> all;
    all.reserve(achievementQueue.size());
    // Stays null when no listed achievement is still locked.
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
