#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamelib/portable/OrderedMap.h"

class IdleGameplayContext;

using AwardResourceMap = OrderedMap<std::string, int64_t>;

// What a condition reads, so that the manager may pass an achievement by when that cannot have
// changed (AchievementManager.h says when).
enum class AchievementReads {
    ANYTHING,
    // The stock of resources only. Tested on every notice all the same.
    RESOURCES,
    // The running constructions and their levels only: nothing else may change its answer.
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
    // Asked once, when the achievement is registered.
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
