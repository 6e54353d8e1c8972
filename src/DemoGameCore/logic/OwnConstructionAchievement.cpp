/*
 * Decides whether an achievement is earned by owned constructions. Each entry maps a prototype to
 * a pair, the number needed and the lowest level that counts, and all entries must be met; an
 * empty map is met at once.
 */
#include "DemoGameCore/logic/OwnConstructionAchievement.h"

#include "gamelib/context/IdleGameplayContext.h"

OwnConstructionAchievement::OwnConstructionAchievement(std::string id, std::string name,
                                                       std::string description,
                                                       std::string congratulationText,
                                                       ConstructionRequirementMap requireds,
                                                       std::optional<AwardResourceMap> awardResourceMap)
    : AbstractAchievement(std::move(id), std::move(name), std::move(description),
                          std::move(congratulationText), std::move(awardResourceMap)),
      requireds(std::move(requireds)) {}

bool OwnConstructionAchievement::checkUnloack() {
    const ConstructionManager& manager = *gameplayContext->constructionManager;
    for (const auto& [prototypeId, requirement] : requireds) {
        const int32_t level = requirement.second;
        // Walks only the constructions of the kind; the one-word capture keeps std::function
        // from allocating on this per-frame path.
        const int32_t count = manager.countConstructionsOfPrototype(
            prototypeId,
            [level](const BaseConstruction& construction) { return construction.saveData.level >= level; });
        // With a requirement of (3, 2) and levels 1, 2 and 5, two constructions qualify, and 2 < 3
        // fails the check. The first unmet entry ends the walk.
        if (count < requirement.first) return false;
    }
    return true;
}
