#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamelib/achievement/AchievementInfoPackage.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/event/EventListeners.h"

class IdleGameplayContext;

// Re-tests the locked achievements on every change it hears of (it is the first listener of
// each kind), unlocks every one whose condition holds, pays its award and announces it.
class AchievementManager : public IBuffChangeListener,
                           public IOneFrameResourceChangeListener,
                           public IGameStartListener,
                           public IConstructionCollectionListener {
public:
    explicit AchievementManager(IdleGameplayContext& gameContext);

    // An id already registered is an error.
    void addPrototype(std::unique_ptr<AbstractAchievement> prototype);
    // Registers the configured achievements, in configuration order, from the catalogue.
    void lazyInit(AchievementMap achievementProviderMap,
                  const std::vector<std::string>& achievementPrototypeIds);
    AchievementInfoPackage getAchievementInfoPackage() const;

    void onBuffChange() override { checkAll(); }
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>&,
                          const ResourceHistoryMap&) override {
        checkAll();
    }
    void onGameStart() override { checkAll(); }
    void onConstructionCollectionChange() override { checkAll(); }

    OrderedSet<std::string> unlockedAchievementIds;

private:
    void checkAll();

    IdleGameplayContext* gameContext;
    OrderedMap<std::string, std::unique_ptr<AbstractAchievement>> prototypes;
    std::vector<std::string> totalAchievementIds;
    std::vector<std::string> achievementQueue;
};
