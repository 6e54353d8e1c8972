/*
 * Turns the government's proficiency into a repeating timer for carbon policy. Each tick adds
 * SPEED; the tick that reaches the maximum clears the proficiency and calls act, which reads the
 * stored carbon, maps it to a stage and pays a reward, logs that nothing happened or takes a fine.
 */
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

namespace {
// Every government text holds "政府": the notification board tells the actors apart by it.
const char* const REWARD_TEXT = "政府进行了一次奖励";
const char* const PUNISH_TEXT = "政府进行了一次惩罚";
const char* const NOTHING_TEXT = "政府无事发生";
constexpr int64_t REWARD_COINS = 1000;
constexpr int64_t MILD_FINE_COINS = 5000;
constexpr int64_t HARD_FINE_COINS = 30000;
}  // namespace

GovernmentProficiencyComponent::GovernmentProficiencyComponent(BaseVerdaloConstruction& construction)
    : BaseAutoProficiencyComponent(construction, Government_AUTO_PROFICIENCY_SECOND_MAX, std::nullopt) {}

void GovernmentProficiencyComponent::tryProficiencyOnce() {
    changeProficiency(SPEED);
    if (!isMaxProficiency()) return;
    // Cleared before acting, so the next round starts over whichever branch act takes.
    cleanProficiency();
    act();
}

void GovernmentProficiencyComponent::act() {
    IdleGameplayContext& context = *construction->gameplayContext;
    StorageManager& storage = *context.storageManager;
    const int64_t carbon = storage.getResourceNumOrZero(ResourceType::CARBON);
    int64_t fine = 0;
    // Only the high stages leave the switch by break and reach the fine below. A new stage without
    // a return would also count as a punishment, with a fine of 0.
    switch (BaseVerdaloConstruction::carbonAmountToCarbonStage(carbon)) {
        case BaseVerdaloConstruction::CarbonStage::LOW:
            storage.modifyAllResourceNum(
                ResourceAmountMap{{ResourceType::COIN, REWARD_COINS}, {ResourceType::FLAG_GOV_REWARD, 1}},
                true);
            context.eventManager->notifyNotification(REWARD_TEXT);
            return;
        case BaseVerdaloConstruction::CarbonStage::MID:
            // The middle stage goes to the log only and sends no notification.
            context.frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), NOTHING_TEXT);
            return;
        case BaseVerdaloConstruction::CarbonStage::HIGH_1:
            // Kept positive because it is subtracted below: 3000 coins end at -2000, and the
            // punish flag goes from 2 to 2 - (-1) = 3.
            fine = MILD_FINE_COINS;
            break;
        case BaseVerdaloConstruction::CarbonStage::HIGH_2:
        case BaseVerdaloConstruction::CarbonStage::HIGH_3:
            fine = HARD_FINE_COINS;
            break;
    }
    // One subtraction: the coins go down and the negative flag amount counts the fine up.
    // Coins are not clamped, a fine may leave a debt.
    storage.modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, fine}, {ResourceType::FLAG_GOV_PUNISH, -1}}, false);
    context.eventManager->notifyNotification(PUNISH_TEXT);
}
