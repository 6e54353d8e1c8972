#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/achievement/IBuiltinAchievementsLoader.h"
#include "gamelib/kit/TextTable.h"

class IdleGameplayContext;

// An achievement as a condition and an award; its texts are GameTexts::goals under its id.
struct GoalRow {
    using Condition = std::function<bool(IdleGameplayContext&)>;

    std::string id;
    Condition condition;
    // Paid once, on unlocking; none when empty.
    std::optional<AwardResourceMap> award = std::nullopt;
    // What the condition reads, so that the manager may skip it when that did not change (the ready
    // conditions below say theirs).
    AchievementReads reads = AchievementReads::ANYTHING;
};

// Ready conditions, each with what it reads.
namespace goals {
// At least `count` running constructions of the kind.
GoalRow owns(std::string id, const std::string& kind, int32_t count,
             std::optional<AwardResourceMap> award = std::nullopt);
// At least `count` running constructions of any kind.
GoalRow buildings(std::string id, int32_t count, std::optional<AwardResourceMap> award = std::nullopt);
// At least `amount` of the resource in store.
GoalRow holds(std::string id, const std::string& resource, int64_t amount,
              std::optional<AwardResourceMap> award = std::nullopt);
}  // namespace goals

// The achievements of a table, in row order.
class GoalTableLoader : public IBuiltinAchievementsLoader {
public:
    // Rows must have ids and conditions, each id once (std::invalid_argument).
    GoalTableLoader(std::vector<GoalRow> rows, std::shared_ptr<const TextTable> texts);
    AchievementMap getProviderMap(Language language) override;

    const std::vector<GoalRow>& rows() const { return rows_; }

private:
    std::vector<GoalRow> rows_;
    std::shared_ptr<const TextTable> texts;
};
