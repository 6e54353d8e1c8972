#pragma once

#include <memory>
#include <optional>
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

    void onBuffChange() override { checkAll(true, true); }
    // Achievements that read only constructions are passed by unless the running map changed
    // since they were last tested; when no amount changed in the frame, so are those that read
    // only resources.
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap&) override;
    void onGameStart() override { checkAll(true, true); }
    void onConstructionCollectionChange() override { checkAll(true, true); }

    // Replace it through setUnlockedAchievementIds (or add to it); the manager notices additions
    // made from outside by its size.
    OrderedSet<std::string> unlockedAchievementIds;
    // Applying a save: the unlocked set is replaced and the locked achievements found anew.
    void setUnlockedAchievementIds(OrderedSet<std::string> ids);

    // Becomes a copy of the running game's manager for a snapshot: copies of its achievements and
    // every field as it is between two logic frames, so that the copy tests and passes by what the
    // running one would. This manager must have no achievements yet.
    void copyFrom(const AchievementManager& live);
    // One line per field the manager's future depends on, for comparing two games.
    void describeState(std::vector<std::string>& lines) const;

private:
    // Tests the locked achievements, except those that read only what has not changed.
    void checkAll(bool constructionsMayHaveChanged, bool resourcesMayHaveChanged);
    // The registered achievements not yet unlocked, in registration order, made anew when the
    // unlocked set changed from outside.
    void refreshLocked();

    IdleGameplayContext* gameContext;
    OrderedMap<std::string, std::unique_ptr<AbstractAchievement>> prototypes;
    std::vector<std::string> totalAchievementIds;
    std::vector<std::string> achievementQueue;
    // Only these are tested in a check; an entry unlocked during a walk becomes nullptr until the
    // outermost walk ends (an unlock notice may lead to a nested check).
    struct Locked {
        AbstractAchievement* achievement;
        AchievementReads reads;
    };
    std::vector<Locked> locked;
    bool lockedValid = false;
    std::size_t unlockedSizeSeen = 0;
    int checkDepth = 0;
    // The running map's change count when the construction achievements were last tested.
    std::optional<std::uint64_t> constructionsSeenAt;
};
