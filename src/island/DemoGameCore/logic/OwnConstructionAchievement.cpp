/*
 * Tests ownership requirements against the construction manager's counts. checkUnloack decides the
 * unlocking and needs the gameplay context to be set, while progress may be asked earlier and then
 * reports nothing.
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
    // Each requirement is (count, level): (2, 3) asks for two constructions at level 3 or higher.
    // The first kind that falls short ends the walk, and an empty map counts as met.
    for (const auto& [prototypeId, requirement] : requireds) {
        // Walks only the constructions of the kind.
        if (manager.countConstructionsOfPrototypeAtLevel(prototypeId, requirement.second) < requirement.first)
            return false;
    }
    return true;
}

std::optional<QuestProgress> OwnConstructionAchievement::progress() const {
    // Several kinds have no single count to show, so progress exists for exactly one requirement.
    if (gameplayContext == nullptr || requireds.size() != 1) return std::nullopt;
    const auto& [prototypeId, requirement] = *requireds.begin();
    const int32_t count = gameplayContext->constructionManager->countConstructionsOfPrototypeAtLevel(
        prototypeId, requirement.second);
    // The count is not capped: owning 5 of a required 3 is reported as 5 and 3.
    return QuestProgress{count, requirement.first};
}
