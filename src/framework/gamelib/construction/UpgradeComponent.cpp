/*
 * Prices and carries out a construction's upgrades and its transformation at the top level.
 * updateModifiedValues turns base costs into the current prices, the can-methods test those prices
 * along with level, proficiency and pending removal, and the do-methods pay and apply the change.
 * The do-methods repeat none of these tests, so callers ask canUpgrade or canTransfer first. An
 * upgrade changes the construction in place, while a transformation queues its removal and the
 * creation of another kind.
 */
#include "gamelib/construction/UpgradeComponent.h"

#include <cmath>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

const UpgradeCostFunction UpgradeComponent::DEFAULT_CALCULATE_COST_FUNCTION = [](int64_t baseValue,
                                                                                 int32_t level) {
    // The multiplication is done in integers before the conversion to double. A base of 10 at
    // level 2 costs 10 x 3 x 1.0^2 = 30.
    const int64_t product = baseValue * (static_cast<int64_t>(level) + 1);
    return static_cast<int64_t>(static_cast<double>(product) * std::pow(upgradeCostLevelUpArg, level));
};

void UpgradeComponent::lazyInitDescription() {
    const DescriptionPackage* package = construction->descriptionPackage.get();
    if (upgradeCostPack) {
        // Having an upgrade cost is what moves the state away from NO_UPGRADE;
        // updateModifiedValues later moves it on at the top level.
        upgradeState_ = UpgradeState::HAS_NEXT_UPGRADE;
        upgradeCostPack->descriptionStart = package ? package->upgradeCostDescriptionStart : std::nullopt;
    }
    if (transformCostPack) {
        transformCostPack->descriptionStart = package ? package->transformCostDescriptionStart : std::nullopt;
    }
}

void UpgradeComponent::updateModifiedValues() {
    if (!upgradeCostPack) return;
    if (construction->levelComponent->isReachMaxLevel()) {
        // Clearing the price marks that there is no next level to sell; canUpgradeButForPrice
        // requires a price to be present.
        upgradeCostPack->setModifiedValues(std::nullopt);
        if (!transformCostPack) {
            upgradeState_ = UpgradeState::REACHED_MAX_UPGRADE_NO_TRANSFER;
            return;
        }
        upgradeState_ = UpgradeState::REACHED_MAX_UPGRADE_HAS_TRANSFER;
        // The transformation price is the base cost unscaled, and it is set only here, so
        // canTransferButForPrice finds none before the top level is reached.
        transformCostPack->setModifiedValues(transformCostPack->baseValues);
        return;
    }
    const int32_t level = construction->saveData.level;
    ResourcePairs values;
    values.reserve(upgradeCostPack->baseValues.size());
    for (const ResourcePair& base : upgradeCostPack->baseValues) {
        values.emplace_back(base.type, calculateCostFunction(base.amount, level));
    }
    upgradeCostPack->setModifiedValues(std::move(values));
}

bool UpgradeComponent::canUpgradeButForPrice() const {
    // A construction queued for removal is refused, since it would otherwise be paid for again
    // while it waits to be replaced. The pack is tested before its modifiedValues, because the
    // second test reads through the first.
    return !construction->gameplayContext->constructionManager->isWaitingForRemoval(*construction) &&
           !construction->levelComponent->isReachMaxLevel() && upgradeCostPack &&
           upgradeCostPack->modifiedValues && construction->proficiencyComponent->isMaxProficiency();
}

bool UpgradeComponent::canUpgrade() const {
    // The price is read only after the first check has shown that it exists.
    return canUpgradeButForPrice() &&
           construction->gameplayContext->storageManager->isEnough(*upgradeCostPack->modifiedValues);
}

void UpgradeComponent::doUpgrade() {
    IdleGameplayContext& context = *construction->gameplayContext;
    // Payment comes before the level rises, because updateModifiedValues below replaces this price
    // with that of the next level. value() throws if there is no price, before anything has
    // changed.
    context.storageManager->modifyAllResourceNum(upgradeCostPack->modifiedValues.value(), false);
    construction->saveData.level += 1;
    context.constructionManager->noteLevelChange();
    // Where the working level cannot be chosen separately, it follows the level.
    if (!construction->levelComponent->workingLevelChangable) {
        construction->saveData.workingLevel = construction->saveData.level;
    }
    construction->proficiencyComponent->afterUpgrade();
    // Runs after the level and proficiency have both changed, so the new values reflect both.
    construction->updateModifiedValues();
    context.eventManager->notifyConstructionCollectionChange();
}

bool UpgradeComponent::canTransferButForPrice() const {
    return !construction->gameplayContext->constructionManager->isWaitingForRemoval(*construction) &&
           construction->levelComponent->isReachMaxLevel() && transformCostPack &&
           transformCostPack->modifiedValues && construction->proficiencyComponent->isMaxProficiency();
}

bool UpgradeComponent::canTransfer() const {
    return canTransferButForPrice() &&
           construction->gameplayContext->storageManager->isEnough(*transformCostPack->modifiedValues);
}

void UpgradeComponent::doTransfer() {
    IdleGameplayContext& context = *construction->gameplayContext;
    // Without a cost pack the transformation is free. With one, a missing price throws before
    // either queue is touched.
    if (transformCostPack) {
        context.storageManager->modifyAllResourceNum(transformCostPack->modifiedValues.value(), false);
    }
    context.constructionManager->addToRemoveQueue(construction->shared_from_this());
    context.constructionManager->addToCreateQueue(transformConstructionPrototypeId, construction->position());
}

std::unique_ptr<UpgradeComponent> UpgradeComponent::copyFor(BaseConstruction& owner) const {
    auto copied = std::make_unique<UpgradeComponent>(*this);
    // The member-wise copy still points at the original construction until this line.
    copied->construction = &owner;
    return copied;
}

void UpgradeComponent::describeState(std::vector<std::string>& lines) const {
    lines.push_back("upgrade state " + std::to_string(static_cast<int32_t>(upgradeState_)) + ", cost " +
                    ResourcePack::stateText(upgradeCostPack));
    lines.push_back("transform into " + transformConstructionPrototypeId + ", cost " +
                    ResourcePack::stateText(transformCostPack));
}
