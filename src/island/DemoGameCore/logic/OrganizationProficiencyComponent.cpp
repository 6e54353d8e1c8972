/*
 * Adds proficiency on each tick and, when it is full, checks the carbon and may reset the
 * proficiency of one random factory. tryProficiencyOnce handles the cycle and the notice, while
 * RandomClose picks the factory, resets it and returns it so that its position can be written into
 * the notice. The random source is borrowed, and copyFor exchanges it for the snapshot's own.
 */
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"

#include <string>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplayCopy.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/portable/RandomSource.h"

namespace {
// Like CLOSE_TEXT, without "政府".
const char* const NOTHING_TEXT = "环保组织无事发生";
}  // namespace

OrganizationProficiencyComponent::OrganizationProficiencyComponent(BaseVerdaloConstruction& construction,
                                                                   RandomSource& random)
    : BaseAutoProficiencyComponent(construction, Organization_AUTO_PROFICIENCY_SECOND_MAX, std::nullopt),
      random(&random) {}

void OrganizationProficiencyComponent::tryProficiencyOnce() {
    changeProficiency(SPEED);
    if (!isMaxProficiency()) return;
    // The cycle starts over whatever follows, so low carbon or a lack of factories does not make
    // it act again on the next tick.
    cleanProficiency();
    IdleGameplayContext& context = *construction->gameplayContext;
    // Exactly 100000 still counts as quiet. No random number is drawn on this path.
    if (context.storageManager->getResourceNumOrZero(ResourceType::CARBON) <= CLOSE_ABOVE_CARBON) {
        context.frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), NOTHING_TEXT);
        return;
    }
    std::string text = CLOSE_TEXT;
    bool first = true;
    // With no running factory the list is empty, and the notice goes out as CLOSE_TEXT without a
    // position.
    for (const auto& closed : RandomClose()) {
        if (!first) text += ", ";
        text += closed->position().toShowText();
        first = false;
    }
    context.eventManager->notifyNotification(text);
}

std::vector<std::shared_ptr<BaseConstruction>> OrganizationProficiencyComponent::RandomClose() {
    // Each candidate draws a fresh key in running order; the smallest key wins.
    std::shared_ptr<BaseConstruction> chosen;
    // Not compared until chosen is set, so the starting 0.0 never beats a real key.
    double smallestKey = 0.0;
    for (const auto& entry :
         construction->gameplayContext->constructionManager->runningConstructionModelMap) {
        // Skipped before the draw, so the random sequence advances once per running factory and
        // not for other constructions.
        if (!BaseVerdaloConstruction::isFactory(entry.second->prototypeId())) continue;
        const double key = random->nextDouble();
        // Keys 0.7, 0.2, 0.5 choose the second factory. On equal keys the earlier one stays.
        if (!chosen || key < smallestKey) {
            chosen = entry.second;
            smallestKey = key;
        }
    }
    std::vector<std::shared_ptr<BaseConstruction>> closed;
    if (!chosen) return closed;
    // Resets the factory's proficiency alone; it stays in the running map and keeps its level.
    chosen->proficiencyComponent->cleanProficiency();
    closed.push_back(std::move(chosen));
    return closed;
}

std::unique_ptr<ProficiencyComponent> OrganizationProficiencyComponent::copyFor(BaseConstruction& owner,
                                                                                GameplayCopy& copy) const {
    std::unique_ptr<ProficiencyComponent> copied = copyAs<OrganizationProficiencyComponent>(owner);
    // The cast holds because copyAs was asked for this very type. Without the new pointer,
    // shutdowns played out in the snapshot could draw from the live game's source.
    static_cast<OrganizationProficiencyComponent&>(*copied).random = &copy.random(*random);
    return copied;
}
