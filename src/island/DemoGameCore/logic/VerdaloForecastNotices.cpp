/*
 * Turns notification texts of the government and the organization into forecast events. The two
 * government texts are matched whole, while the shutdown text is matched as a prefix whose
 * remainder lists the cells; anything else gives no event.
 */
#include "DemoGameCore/logic/VerdaloForecastNotices.h"

#include <algorithm>
#include <cstring>

#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

std::optional<ForecastEvent> VerdaloForecastNotices::readNotice(const std::string& text,
                                                                const IdleGameplayContext& context) const {
    ForecastEvent event;
    if (text == GovernmentProficiencyComponent::REWARD_TEXT ||
        text == GovernmentProficiencyComponent::PUNISH_TEXT) {
        event.kind = text == GovernmentProficiencyComponent::REWARD_TEXT ? REWARD : FINE;
        // The text holds no amount, so it is computed again from the carbon in storage, with zero
        // standing in when there is none.
        event.amount = GovernmentProficiencyComponent::coinChangeAt(
            context.storageManager->getResourceNumOrZero(ResourceType::CARBON));
        return event;
    }
    // strlen counts bytes, as std::string does, so the cut is right for multi-byte characters too.
    const std::size_t head = std::strlen(OrganizationProficiencyComponent::CLOSE_TEXT);
    // Without a factory on the island the notice names none, and nothing was shut.
    if (text.size() <= head || text.compare(0, head, OrganizationProficiencyComponent::CLOSE_TEXT) != 0)
        return std::nullopt;
    event.kind = SHUTDOWN;
    event.subject = text.substr(head);
    // Each '(' is counted as one factory, so a subject with two of them gives amount 2.
    event.amount = std::count(event.subject.begin(), event.subject.end(), '(');
    return event;
}
