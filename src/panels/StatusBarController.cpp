/*
 * Keeps three status bars in step with the game: carbon from the stored resource, the other two
 * from the proficiency of a government and an organization building. onGameAreaChange looks up the
 * two buildings of the current area, and onLogicFrame reads them and passes the values to the
 * setters. The carbon display has three stages, each with its own bar, icon and music track, and
 * carbonNowState says which one is shown.
 */
#include "panels/StatusBarController.h"

#include <algorithm>

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/resource/StorageManager.h"

void StatusBarController::onCreated() {
    engine::SceneObject& self = sceneObject();
    for (std::size_t i = 0; i < carbonBars.size(); ++i) {
        if (carbonBars[i] == nullptr) carbonBars[i] = &self.require(CARBON_BAR_PATHS[i]);
    }
    if (carbonStateIcons == nullptr) carbonStateIcons = &self.require(CARBON_STATE_ICON_PATH);
    if (GovernmentBar == nullptr) GovernmentBar = &self.require(GOVERNMENT_BAR_PATH);
    if (EnvironmentalBar == nullptr) EnvironmentalBar = &self.require(ENVIRONMENTAL_BAR_PATH);
}

void StatusBarController::onFirstFrame() {
    // SetCarbonBarValue clamps to the limits and shifts by the widths stored here, so this has to
    // run before the first value is set.
    carbonBarInit();
}

void StatusBarController::carbonBarInit() {
    carbonNowState = 0;
    for (std::size_t i = 0; i < carbonBars.size(); ++i) carbonBars[i]->setActive(i == 0);
    for (std::size_t i = 0; i < carbonBars.size(); ++i) {
        barsWidth[i] = carbonBars[i]->requireComponent<engine::UiRect>().size().x;
    }
    carbonBarMaxValue = carbonBarDividingLines[3];
    carbonBarMinValue = carbonBarDividingLines[0];
}

engine::Image* StatusBarController::barImage(int stage) const {
    return &carbonBars[static_cast<std::size_t>(stage)]->requireComponent<engine::Image>();
}

void StatusBarController::SetCarbonBarValue(float value) {
    const auto& d = carbonBarDividingLines;
    // Hides the old stage's bar while carbonNowState still names it; after a change of stage it
    // would otherwise stay visible beside the new one.
    carbonBars[static_cast<std::size_t>(carbonNowState)]->setActive(false);
    value = std::clamp(value, carbonBarMinValue, carbonBarMaxValue);
    for (int i = 0; i < 3; ++i) {
        // A value exactly on an inner dividing line belongs to the lower stage. The stage number
        // also picks the music track.
        if (d[i] < value && value <= d[i + 1]) {
            if (audioManager != nullptr) audioManager->MusicChange(i);
            carbonNowState = i;
            break;
        }
    }
    const auto s = static_cast<std::size_t>(carbonNowState);
    carbonBars[s]->setActive(true);
    carbonStateIcons->requireComponent<engine::Image>().setSprite(carbonStateIconsSprite[s]);
    // The fill is measured from zero to the stage's upper line, not from its lower one, so that
    // line must not be zero. With lines at 0, 100, 200 and 300, a value of 150 is in stage 1 and
    // gives 0.75.
    const float f = value / d[s + 1];
    barImage(carbonNowState)->setFillAmount(f);
    const engine::Vec3 position = carbonBars[s]->localPosition();
    // Moves the bar left by its unfilled part: at a fill of 0.75 a bar 200 wide goes to x = -50.
    carbonBars[s]->setLocalPosition({-(barsWidth[s] * (1.0f - f)), position.y, 0.0f});
}

void StatusBarController::setLineFill(engine::SceneObject* bar, float rate) {
    bar->require(LINE_NAME).requireComponent<engine::Image>().setFillAmount(std::clamp(rate, 0.0f, 1.0f));
}

void StatusBarController::SetGovernmentBarValue(float rate) {
    setLineFill(GovernmentBar, rate);
}

void StatusBarController::SetEnvironmentalBarValue(float rate) {
    setLineFill(EnvironmentalBar, rate);
}

void StatusBarController::onLogicFrame() {
    SetCarbonBarValue(static_cast<float>(storageManager->getResourceNumOrZero(ResourceType::CARBON)));
    // Proficiency counts in hundredths here, so 45 fills 0.45 of the bar. While no building is
    // held, the bar keeps its last fill.
    if (const auto government = governmentConstruction.lock()) {
        SetGovernmentBarValue(static_cast<float>(government->saveData.proficiency) / 100.0f);
    }
    if (const auto organization = organizationConstruction.lock()) {
        SetEnvironmentalBarValue(static_cast<float>(organization->saveData.proficiency) / 100.0f);
    }
}

void StatusBarController::onGameAreaChange(const std::optional<std::string>& /*last*/,
                                           const std::string& /*current*/) {
    // Dropped first, so that an area without such a building does not go on showing the previous
    // area's.
    governmentConstruction.reset();
    organizationConstruction.reset();
    for (const auto& construction :
         constructionManager->getAreaControlableConstructionsOrEmpty(currentArea())) {
        // The expired check makes the first match win when an area has several of a kind.
        if (governmentConstruction.expired() &&
            construction->prototypeId() == ConstructionPrototypeId::GOVERNMENT) {
            governmentConstruction = construction;
        }
        if (organizationConstruction.expired() &&
            construction->prototypeId() == ConstructionPrototypeId::ORGANIZATION) {
            organizationConstruction = construction;
        }
    }
}

void StatusBarTest::onFixedStep(double /*stepSeconds*/) {
    // Feeds its own values through the same setters on every fixed step, with no buildings or
    // storage involved.
    if (statusBarController == nullptr) return;
    statusBarController->SetCarbonBarValue(value);
    statusBarController->SetGovernmentBarValue(rate1);
    statusBarController->SetEnvironmentalBarValue(rate2);
}
