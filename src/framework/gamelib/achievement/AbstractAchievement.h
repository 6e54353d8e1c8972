#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamelib/portable/OrderedMap.h"

class IdleGameplayContext;

using AwardResourceMap = OrderedMap<std::string, int64_t>;

// What a condition reads. The manager re-tests on every change it hears of, and may pass an
// achievement by when what changed is something its condition does not read.
enum class AchievementReads {
    ANYTHING,
    // The stock of resources only: a frame in which no amount changed cannot unlock it.
    RESOURCES,
    // The running constructions and their levels only: tested again when the running map changed,
    // and on a collection notice (an upgrade sends one) or a new game.
    CONSTRUCTIONS,
};

// A goal with texts, a condition supplied by the game and an optional resource award.
class AbstractAchievement {
public:
    AbstractAchievement(std::string id, std::string name, std::string description,
                        std::string congratulationText, std::optional<AwardResourceMap> awardResourceMap)
        : id(std::move(id)),
          name(std::move(name)),
          description(std::move(description)),
          congratulationText(std::move(congratulationText)),
          awardResourceMap(std::move(awardResourceMap)) {}
    virtual ~AbstractAchievement() = default;

    // Whether the condition holds now.
    virtual bool checkUnloack() = 0;
    // Asked when the manager makes its list of locked achievements, not at every check.
    virtual AchievementReads reads() const { return AchievementReads::ANYTHING; }
    void lazyInitDescription(IdleGameplayContext& context) { gameplayContext = &context; }
    // The same achievement for a snapshot of the running game; the manager that takes it in binds it
    // to its context. A game's kind that does not copy itself cannot be forecast: an error naming it.
    virtual std::unique_ptr<AbstractAchievement> copy() const;

    std::string id;
    std::string name;
    std::string description;
    std::string congratulationText;
    std::optional<AwardResourceMap> awardResourceMap;

protected:
    IdleGameplayContext* gameplayContext = nullptr;
};
