#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/achievement/AchievementInfoPackage.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/event/EventListeners.h"

class IdleGameplayContext;

// Re-tests the locked achievements on every notice it hears, whatever the notice carries (it is the
// first listener of each kind), unlocks every one whose condition holds, in registration order, pays
// its award and announces it.
//
// One shortcut, on the per-frame resource notice only: an achievement whose condition reads only the
// constructions (AchievementReads::CONSTRUCTIONS) is passed by while the construction manager's
// change count (running map and levels) is the one it was last tested at. Its condition is a
// function of exactly that, and it was false then, so it is false now: the unlocks, their order and
// the awards are those of testing every locked achievement on every notice. Conditions on the
// resources are always tested: amounts change on most frames and have writers outside the store.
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

    void onBuffChange() override { checkAll(true); }
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap&) override;
    void onGameStart() override { checkAll(true); }
    void onConstructionCollectionChange() override { checkAll(true); }

    // May be changed from outside (added to, replaced): the manager sees every change by the set's
    // change count and finds the locked achievements anew.
    OrderedSet<std::string> unlockedAchievementIds;
    // Applying a save: the unlocked set is replaced.
    void setUnlockedAchievementIds(OrderedSet<std::string> ids);

    // What the check remembers between notices; plain values (registration indices and counts), so a
    // copy of it means the same for a copy of the game. The counts are the construction manager's:
    // a copy moved to another context forgets them (forgetTested).
    struct CheckState {
        // Registration indices of the achievements not in the unlocked set, ascending.
        std::vector<std::size_t> locked;
        // The unlocked set's change count when `locked` was made; none: make it again.
        std::optional<std::uint64_t> lockedMadeAt;
        // The construction change count at the start of the last walk that tested every locked
        // construction achievement; none: test them at the next check.
        std::optional<std::uint64_t> constructionsTestedAt;
    };
    const CheckState& checkState() const { return state; }
    void setCheckState(CheckState checkState) { state = std::move(checkState); }
    void forgetTested() { state.constructionsTestedAt.reset(); }

    // Becomes a copy of the running game's manager for a snapshot: copies of its achievements in
    // registration order, the unlocked set with its change count and the check's state, so that the
    // copy tests and passes by what the running one would. Made between two logic frames, from a game
    // whose construction manager is copied with its change count. Must have no achievements yet.
    void copyFrom(const AchievementManager& live);
    // One line per field the manager's future depends on, for comparing two games.
    void describeState(std::vector<std::string>& lines) const;

private:
    // Tests the locked achievements in registration order; without `everything`, passes by the
    // construction achievements while the constructions are as they were at their last test.
    void checkAll(bool everything);
    void refreshLockedIfStale(bool& testConstructions);

    IdleGameplayContext* gameContext;
    OrderedMap<std::string, std::unique_ptr<AbstractAchievement>> prototypes;
    // In registration order, owned by `prototypes`; with what each one's condition reads.
    std::vector<AbstractAchievement*> registered;
    std::vector<AchievementReads> registeredReads;
    std::vector<std::string> totalAchievementIds;
    std::vector<std::string> achievementQueue;
    CheckState state;
};
