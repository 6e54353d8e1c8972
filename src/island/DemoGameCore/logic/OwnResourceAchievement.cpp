/*
 * Tests required amounts against the storage. checkUnloack leaves the comparison to isEnough and
 * needs a gameplay context, while progress reports nothing until there is one.
 */
#include "DemoGameCore/logic/OwnResourceAchievement.h"

#include "gamelib/context/IdleGameplayContext.h"

OwnResourceAchievement::OwnResourceAchievement(std::string id, std::string name, std::string description,
                                               std::string congratulationText, ResourcePairs requireds,
                                               std::optional<AwardResourceMap> awardResourceMap)
    : AbstractAchievement(std::move(id), std::move(name), std::move(description),
                          std::move(congratulationText), std::move(awardResourceMap)),
      requireds(std::move(requireds)) {}

bool OwnResourceAchievement::checkUnloack() {
    return gameplayContext->storageManager->isEnough(requireds);
}

std::optional<QuestProgress> OwnResourceAchievement::progress() const {
    // The context test comes first, as the storage is reached through it. With several resources
    // there is no single pair of numbers to report.
    if (gameplayContext == nullptr || requireds.size() != 1) return std::nullopt;
    const ResourcePair& required = requireds.front();
    // A resource not yet in the storage shows as 0, and an amount above the requirement is passed
    // on uncapped.
    return QuestProgress{gameplayContext->storageManager->getResourceNumOrZero(required.type),
                         required.amount};
}
