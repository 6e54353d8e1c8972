/*
 * Turns rows of goals into achievements. The functions in goals build rows whose conditions query
 * the running game; the loader checks the rows once, on construction, and getProviderMap then
 * makes one achievement per row with the texts of the language asked for. Each achievement reads
 * its condition through a pointer into the loader's rows, so the loader has to outlive the maps it
 * hands out.
 */
#include "gamelib/kit/GoalTable.h"

#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/resource/StorageManager.h"

namespace {

class TableGoal : public AbstractAchievement {
public:
    TableGoal(const GoalRow& row, const GoalTexts& texts)
        : AbstractAchievement(row.id, texts.name, texts.description, texts.congratulation, row.award),
          row(&row) {}
    // Asks the live game on each call and remembers nothing. gameplayContext is dereferenced
    // unchecked, so it must be set before the first check.
    bool checkUnloack() override { return row->condition(*gameplayContext); }
    AchievementReads reads() const override { return row->reads; }

private:
    // Points into GoalTableLoader::rows_, which stays unchanged after the constructor; adding rows
    // later could move them and leave this dangling.
    const GoalRow* row;
};

}  // namespace

namespace goals {

GoalRow owns(std::string id, const std::string& kind, int32_t count, std::optional<AwardResourceMap> award) {
    return GoalRow{std::move(id),
                   [kind, count](IdleGameplayContext& c) {
                       // The kind is captured by value, because the row lives on after the
                       // caller's string is gone.
                       return c.constructionManager->countConstructionsOfPrototype(kind) >= count;
                   },
                   std::move(award), AchievementReads::CONSTRUCTIONS};
}

GoalRow buildings(std::string id, int32_t count, std::optional<AwardResourceMap> award) {
    return GoalRow{std::move(id),
                   [count](IdleGameplayContext& c) {
                       return c.constructionManager->countConstructions(
                                  [](const BaseConstruction&) { return true; }) >= count;
                   },
                   std::move(award), AchievementReads::CONSTRUCTIONS};
}

GoalRow holds(std::string id, const std::string& resource, int64_t amount,
              std::optional<AwardResourceMap> award) {
    return GoalRow{std::move(id),
                   [resource, amount](IdleGameplayContext& c) {
                       return c.storageManager->getResourceNumOrZero(resource) >= amount;
                   },
                   std::move(award), AchievementReads::RESOURCES};
}

}  // namespace goals

GoalTableLoader::GoalTableLoader(std::vector<GoalRow> rows, std::shared_ptr<const TextTable> texts)
    : rows_(std::move(rows)), texts(std::move(texts)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // An empty std::function throws when called, so a row without a condition is refused here
        // rather than at its first check during play.
        if (rows_[i].id.empty() || !rows_[i].condition) {
            throw std::invalid_argument("GoalTableLoader: row " + std::to_string(i) +
                                        " needs an id and a condition");
        }
        // Compares with the earlier rows only, which finds each pair once. A repeated id would
        // otherwise replace the earlier goal in the map without notice.
        for (std::size_t j = 0; j < i; ++j) {
            if (rows_[j].id == rows_[i].id)
                throw std::invalid_argument("GoalTableLoader: \"" + rows_[i].id + "\" is listed twice");
        }
    }
}

AchievementMap GoalTableLoader::getProviderMap(Language language) {
    static const GoalTexts none;
    const GameTexts& inLanguage = texts->in(language);
    AchievementMap map;
    for (const GoalRow& row : rows_) {
        // A goal without texts in this table is still made, with empty ones: it can be unlocked
        // and pays its award all the same.
        const GoalTexts* goalTexts = inLanguage.goals.findValue(row.id);
        map.insertOrAssign(row.id,
                           std::make_unique<TableGoal>(row, goalTexts != nullptr ? *goalTexts : none));
    }
    return map;
}
