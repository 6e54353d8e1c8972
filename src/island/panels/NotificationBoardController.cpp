/*
 * Shows one of two notices with its sound and fades it out. showNotificationMaskBoard sorts the
 * incoming data into government or organization, brings the matching object to full colour, plays
 * its effect and starts Fade, whose routine lowers the alpha on display frames and deactivates the
 * object at the end. Only the government's text is rewritten at each showing, from the current
 * carbon stock. The storage, audio, settings and access pointers are each tested for null before
 * use.
 */
#include "panels/NotificationBoardController.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/PlayNoticeTexts.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelib/portable/PortableFeatures.h"
#include "gamelib/resource/StorageManager.h"

void NotificationBoardController::onCreated() {
    // A notice already set on the controller is kept; only a null one is looked up by its name.
    if (governmentNotification == nullptr)
        governmentNotification = &sceneObject().require(GOVERNMENT_NOTIFICATION_PATH);
    if (organizationNotification == nullptr) {
        organizationNotification = &sceneObject().require(ORGANIZATION_NOTIFICATION_PATH);
    }
}

void NotificationBoardController::onFirstFrame() {
    governmentNotification->setActive(false);
    organizationNotification->setActive(false);
}

engine::SceneObject* NotificationBoardController::notice(int which) const {
    return which == 0 ? governmentNotification : organizationNotification;
}

// The text fades in TextColor, while the image is tinted white, which leaves the picture's own
// colours and changes only its alpha.
void NotificationBoardController::setAlpha(engine::SceneObject& notification, float alpha) const {
    if (auto* text = notification.getComponentInChildren<engine::Text>(true))
        text->setColour(TextColor.withAlpha(alpha));
    if (auto* image = notification.getComponentInChildren<engine::Image>(true)) {
        image->setColour(engine::Colour::white().withAlpha(alpha));
    }
}

void NotificationBoardController::showAtFullColour(engine::SceneObject& notification) const {
    notification.setActive(true);
    // Undoes the low alpha an earlier fade may have ended on.
    setAlpha(notification, 1.0f);
}

// This only words the amounts; no stock is changed here. A LOW stage adds a line with + and 1000,
// MID adds none, HIGH_1 adds one with - and 5000, and the two stages above it one with - and
// 30000.
std::string NotificationBoardController::governmentText(const std::string& data, int64_t carbonAmount,
                                                        NumberNotation notation) {
    using Stage = BaseVerdaloConstruction::CarbonStage;
    switch (BaseVerdaloConstruction::carbonAmountToCarbonStage(carbonAmount)) {
        case Stage::LOW:
            return PortableFeatures::stringFormat("{0}\n+{1}", data, formatAmount(1000, notation));
        case Stage::MID:
            return PortableFeatures::stringFormat("{0}", data);
        case Stage::HIGH_1:
            return PortableFeatures::stringFormat("{0}\n-{1}", data, formatAmount(5000, notation));
        case Stage::HIGH_2:
        case Stage::HIGH_3:
            return PortableFeatures::stringFormat("{0}\n-{1}", data, formatAmount(30000, notation));
    }
    return data;
}

void NotificationBoardController::showNotificationMaskBoard(const std::string& data) {
    if (PlayNoticeTexts::isGovernment(data)) {
        showAtFullColour(*governmentNotification);
        const int64_t carbon =
            storageManager != nullptr ? storageManager->getResourceNumOrZero(ResourceType::CARBON) : 0;
        if (auto* text = governmentNotification->getComponentInChildren<engine::Text>(true)) {
            text->setText(
                governmentText(PlayNoticeTexts::notification(data, language), carbon,
                               settings != nullptr ? settings->numberNotation : NumberNotation::FULL));
        }
        if (effectPlayer != nullptr) effectPlayer->AudioPlay(GOVERNMENT_EFFECT);
        Fade(0);
    } else {
        showAtFullColour(*organizationNotification);
        if (effectPlayer != nullptr) effectPlayer->AudioPlay(ORGANIZATION_EFFECT);
        Fade(1);
    }
}

void NotificationBoardController::Fade(int which) {
    startRoutine(FADE_ROUTINE, engine::RoutineCadence::DisplayFrame,
                 [this, which, start = -1.0](const engine::RoutineTick&) mutable {
                     const double now = time().time();
                     // start is -1 until the first tick, so the fade time is counted from there
                     // and not from the call to Fade.
                     if (start < 0.0) start = now;
                     engine::SceneObject& notification = *notice(which);
                     // Tested before the division below: a fadeTime of 0 ends here at once, and
                     // the alpha does not go below 0.
                     if (now >= start + fadeTime) {
                         notification.setActive(false);
                         return engine::RoutineStep::Finish;
                     }
                     // Reduced motion: the notice stays whole until it goes.
                     const bool cut = access != nullptr && access->reducedMotion;
                     // With a fadeTime of 2, half a second in gives 1 - 0.5 / 2 = 0.75.
                     const float a = cut ? 1.0f : 1.0f - static_cast<float>((now - start) / fadeTime);
                     setAlpha(notification, a);
                     return engine::RoutineStep::Continue;
                 });
}
