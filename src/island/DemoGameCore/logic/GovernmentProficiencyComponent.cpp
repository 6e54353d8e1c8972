/*
 * Adds proficiency on each tick and, once it is full, turns the island's current carbon into a
 * coin reward, a coin fine or nothing. tryProficiencyOnce runs the cycle and hands over to act,
 * which reads the carbon from the storage, asks coinChangeAt for a signed amount and lets its sign
 * choose the branch. In both paying branches the storage changes before the notice goes out.
 */
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

namespace {
// Holds "政府" like the other government texts.
const char* const NOTHING_TEXT = "政府无事发生";
constexpr int64_t REWARD_COINS = 1000;
// Fines are kept as positive amounts; coinChangeAt puts the minus sign on them.
constexpr int64_t MILD_FINE_COINS = 5000;
constexpr int64_t HARD_FINE_COINS = 30000;
}  // namespace

GovernmentProficiencyComponent::GovernmentProficiencyComponent(BaseVerdaloConstruction& construction)
    : BaseAutoProficiencyComponent(construction, Government_AUTO_PROFICIENCY_SECOND_MAX, std::nullopt) {}

void GovernmentProficiencyComponent::tryProficiencyOnce() {
    changeProficiency(SPEED);
    if (!isMaxProficiency()) return;
    // Starts the next cycle before acting, so anything the action sets off already sees the
    // proficiency reset.
    cleanProficiency();
    act();
}

int64_t GovernmentProficiencyComponent::coinChangeAt(int64_t carbon) {
    switch (BaseVerdaloConstruction::carbonAmountToCarbonStage(carbon)) {
        case BaseVerdaloConstruction::CarbonStage::LOW:
            return REWARD_COINS;
        case BaseVerdaloConstruction::CarbonStage::MID:
            return 0;
        case BaseVerdaloConstruction::CarbonStage::HIGH_1:
            return -MILD_FINE_COINS;
        case BaseVerdaloConstruction::CarbonStage::HIGH_2:
        case BaseVerdaloConstruction::CarbonStage::HIGH_3:
            return -HARD_FINE_COINS;
    }
    // A stage with no case above changes nothing.
    return 0;
}

void GovernmentProficiencyComponent::act() {
    IdleGameplayContext& context = *construction->gameplayContext;
    StorageManager& storage = *context.storageManager;
    // Carbon missing from the storage counts as 0. At stage HIGH_1 change is -5000: the last
    // branch then subtracts 5000 coins and subtracts -1 from the flag, which raises it by 1.
    const int64_t change = coinChangeAt(storage.getResourceNumOrZero(ResourceType::CARBON));
    if (change > 0) {
        storage.modifyAllResourceNum(
            ResourceAmountMap{{ResourceType::COIN, change}, {ResourceType::FLAG_GOV_REWARD, 1}}, true);
        context.eventManager->notifyNotification(REWARD_TEXT);
        return;
    }
    if (change == 0) {
        context.frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), NOTHING_TEXT);
        return;
    }
    // One subtraction: the coins go down and the negative flag amount counts the fine up.
    // Coins are not clamped, a fine may leave a debt.
    storage.modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, -change}, {ResourceType::FLAG_GOV_PUNISH, -1}}, false);
    context.eventManager->notifyNotification(PUNISH_TEXT);
}
