/*
 * Checks and carries out the paid destruction of a construction. The packs' modified values have
 * to be set by updateModifiedValues before canDestory can pass, and canDestory has to hold before
 * doDestory, which repeats none of the checks. Resources change hands at once, while the
 * construction itself goes through the manager's queues.
 */
#include "gamelib/construction/ExistenceComponent.h"

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

void ExistenceComponent::lazyInitDescription() {
    if (!destoryCostPack || !destoryGainPack) return;
    const DescriptionPackage* package = construction->descriptionPackage.get();
    destoryGainPack->descriptionStart = package ? package->destroyGainDescriptionStart : std::nullopt;
    destoryCostPack->descriptionStart = package ? package->destroyCostDescriptionStart : std::nullopt;
}

// Level and proficiency do not scale these packs: the base values are taken over unchanged.
void ExistenceComponent::updateModifiedValues() {
    if (!destoryCostPack || !destoryGainPack) return;
    destoryCostPack->setModifiedValues(destoryCostPack->baseValues);
    destoryGainPack->setModifiedValues(destoryGainPack->baseValues);
}

bool ExistenceComponent::canDestoryButForPrice() const {
    // A destroyed construction keeps running until its removal is carried out, so this test stops
    // it from being paid for twice.
    return !construction->gameplayContext->constructionManager->isWaitingForRemoval(*construction) &&
           (allowAnyProficiencyDestory || construction->proficiencyComponent->isMaxProficiency()) &&
           destoryCostPack && destoryGainPack && destoryCostPack->modifiedValues;
}

bool ExistenceComponent::canDestory() const {
    // The order matters: the first check ensures that the cost pack and its modified values exist
    // before they are dereferenced.
    return canDestoryButForPrice() &&
           construction->gameplayContext->storageManager->isEnough(*destoryCostPack->modifiedValues);
}

void ExistenceComponent::doDestory(const std::optional<std::string>& constructionPrototypeIdOfEmpty) {
    IdleGameplayContext& context = *construction->gameplayContext;
    context.constructionManager->addToRemoveQueue(construction->shared_from_this());
    // The cost leaves before the gain arrives, matching canDestory, which weighs the cost alone:
    // with 5 in store, a cost of 10 is refused even if the gain is 20.
    context.storageManager->modifyAllResourceNum(destoryCostPack->modifiedValues.value(), false);
    context.storageManager->modifyAllResourceNum(destoryGainPack->modifiedValues.value(), true);
    if (constructionPrototypeIdOfEmpty) {
        context.constructionManager->addToCreateQueue(*constructionPrototypeIdOfEmpty,
                                                      construction->position());
    }
}

std::unique_ptr<ExistenceComponent> ExistenceComponent::copyFor(BaseConstruction& owner) const {
    auto copied = std::make_unique<ExistenceComponent>(*this);
    // The copied pointer still names the original owner; without this the copy would queue and pay
    // for the wrong construction.
    copied->construction = &owner;
    return copied;
}

void ExistenceComponent::describeState(std::vector<std::string>& lines) const {
    lines.push_back("destroy cost " + ResourcePack::stateText(destoryCostPack) + ", gain " +
                    ResourcePack::stateText(destoryGainPack) + ", at any proficiency " +
                    (allowAnyProficiencyDestory ? "yes" : "no"));
}
