/*
 * Shows carbon and the progress of two actors, government and environmental organization, as bars,
 * with a readout line and optional state words. Each logic frame reads the carbon from storage and
 * the proficiency from the actors, sets the fills and then refreshes the texts from the same
 * sources. The actors are held weakly and are searched for again when the game area changes.
 * carbonBarInit() has to run before the first carbon value, since it fills the widths and the
 * range used there.
 */
#include "panels/StatusBarController.h"

#include <algorithm>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/portable/PortableFeatures.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/BarReadout.h"
#include "panels/TextFit.h"

void StatusBarController::onCreated() {
    engine::SceneObject& self = sceneObject();
    // References already set are kept; the missing ones are looked up by path and are required.
    for (std::size_t i = 0; i < carbonBars.size(); ++i) {
        if (carbonBars[i] == nullptr) carbonBars[i] = &self.require(CARBON_BAR_PATHS[i]);
    }
    if (carbonStateIcons == nullptr) carbonStateIcons = &self.require(CARBON_STATE_ICON_PATH);
    if (GovernmentBar == nullptr) GovernmentBar = &self.require(GOVERNMENT_BAR_PATH);
    if (EnvironmentalBar == nullptr) EnvironmentalBar = &self.require(ENVIRONMENTAL_BAR_PATH);
    // The plate is optional, unlike the bars: find() may leave it null, and refreshReadout() then
    // does nothing.
    if (readout.plate == nullptr) readout.plate = self.find(READOUT_PATH);
    const auto onShown = [this](Readout which, bool shown) { showReadout(which, shown); };
    ReadoutPlate<Readout>::wire(self.find("CarbonBar"), Readout::CARBON, onShown);
    ReadoutPlate<Readout>::wire(GovernmentBar, Readout::GOVERNMENT, onShown);
    ReadoutPlate<Readout>::wire(EnvironmentalBar, Readout::ORGANIZATION, onShown);
}

void StatusBarController::showReadout(Readout which, bool shown) {
    // The lines below use the plate unchecked, so they rely on show() returning true only when
    // there is a plate.
    if (!readout.show(which, shown)) return;
    // Beside the bar it tells of: the carbon bar's row or the rate bars' row.
    const engine::Vec3 at = readout.plate->localPosition();
    readout.plate->setLocalPosition(
        {at.x, which == Readout::CARBON ? READOUT_CARBON_Y : READOUT_RATES_Y, at.z});
    refreshReadout();
}

void StatusBarController::refreshReadout() {
    // Called from every logic frame, so it returns early while no readout is open.
    if (readout.plate == nullptr || readout.shown == Readout::NONE) return;
    setReadoutLine(*readout.plate, READOUT_TEXT_NAME, readoutLine(readout.shown), resources(),
                   READOUT_MAX_WIDTH, READOUT_PADDING_X, READOUT_PADDING_Y);
}

// Builds the text afresh from current values. A missing storage manager reads as 0 carbon, an
// actor that is gone as "-", and absent settings as full numbers.
std::string StatusBarController::readoutLine(Readout which) const {
    const bool english = language == Language::EN;
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    switch (which) {
        case Readout::CARBON: {
            const int64_t carbon =
                storageManager ? storageManager->getResourceNumOrZero(ResourceType::CARBON) : 0;
            return PortableFeatures::stringFormat(english ? "Carbon: {0} ({1})" : "碳：{0}（{1}）",
                                                  formatAmount(carbon, notation),
                                                  std::string(stageWord(carbon, language)));
        }
        case Readout::GOVERNMENT:
        case Readout::ORGANIZATION: {
            const auto actor = which == Readout::GOVERNMENT ? governmentConstruction.lock()
                                                            : organizationConstruction.lock();
            // Proficiency is already a percentage: 40 reads "40%" here and fills the bar to 0.4 in
            // onLogicFrame().
            const std::string value = actor ? std::to_string(actor->saveData.proficiency) + "%" : "-";
            // What the share means, and what comes of it when it is full.
            if (which == Readout::GOVERNMENT) {
                return english ? "Government: " + value +
                                     " of the way to its next check. At 100% it rewards low carbon and fines "
                                     "high carbon."
                               : "政府：下次检查进度" + value + "。满100%时，低碳给予奖励，高碳处以罚款。";
            }
            return english
                       ? "Environmental organization: " + value +
                             " of the way to its next action. At 100% it shuts a factory down if carbon is "
                             "above " +
                             formatAmount(OrganizationProficiencyComponent::CLOSE_ABOVE_CARBON, notation) +
                             "."
                       : "环保组织：下次行动进度" + value + "。满100%时，若碳超过" +
                             formatAmount(OrganizationProficiencyComponent::CLOSE_ABOVE_CARBON, notation) +
                             "，将关停一座工厂。";
        }
        case Readout::NONE:
            break;
    }
    return "";
}

std::string_view StatusBarController::stageWord(int64_t carbon, Language language) {
    static constexpr std::string_view ENGLISH_STAGES[] = {"Low", "Medium", "High 1", "High 2", "High 3"};
    static constexpr std::string_view CHINESE_STAGES[] = {"低", "中", "高 1", "高 2", "高 3"};
    // The stage is used as an index without a check, so it must lie in 0 to 4; a further stage
    // needs a word in both tables. These five stages are separate from the three states of the
    // bar.
    const auto stage = static_cast<std::size_t>(BaseVerdaloConstruction::carbonAmountToCarbonStage(carbon));
    return language == Language::EN ? ENGLISH_STAGES[stage] : CHINESE_STAGES[stage];
}

// Runs each logic frame, so activity and text are compared first and written only when they
// differ. With the option off the words are hidden and their text is left alone.
void StatusBarController::showStateWords() {
    const bool on = access != nullptr && access->colourBlindSafe;
    auto word = [on](engine::SceneObject* bar, const std::string& text) {
        engine::SceneObject* shown = bar != nullptr ? bar->find(STATE_WORD_NAME) : nullptr;
        if (shown == nullptr) return;
        if (shown->activeSelf() != on) shown->setActive(on);
        if (!on) return;
        // The word and its optional face child carry the same text, so both are updated together.
        for (engine::SceneObject* part : {shown, shown->find(STATE_WORD_FACE_NAME)}) {
            if (part == nullptr) continue;
            auto& label = part->requireComponent<engine::Text>();
            if (label.text() != text) label.setText(text);
        }
    };
    const int64_t carbon = storageManager ? storageManager->getResourceNumOrZero(ResourceType::CARBON) : 0;
    // The carbon word is searched for under the parent of the state icon, whereas the other two
    // are found under their own bars.
    word(carbonStateIcons != nullptr ? carbonStateIcons->parent() : nullptr,
         std::string(stageWord(carbon, language)));
    auto share = [](const std::weak_ptr<BaseConstruction>& actor) {
        const auto held = actor.lock();
        return held ? std::to_string(held->saveData.proficiency) + "%" : std::string("-");
    };
    word(GovernmentBar, share(governmentConstruction));
    word(EnvironmentalBar, share(organizationConstruction));
}

void StatusBarController::onFirstFrame() {
    carbonBarInit();
}

void StatusBarController::carbonBarInit() {
    carbonNowState = 0;
    // Only the first bar is active at the start, to match state 0.
    for (std::size_t i = 0; i < carbonBars.size(); ++i) carbonBars[i]->setActive(i == 0);
    for (std::size_t i = 0; i < carbonBars.size(); ++i) {
        // Full widths are kept because SetCarbonBarValue() derives each bar's shift from them.
        barsWidth[i] = carbonBars[i]->requireComponent<engine::UiRect>().size().x;
    }
    // Four dividing lines bound three states, so the first and last are the limits of the whole
    // range.
    carbonBarMaxValue = carbonBarDividingLines[3];
    carbonBarMinValue = carbonBarDividingLines[0];
}

engine::Image* StatusBarController::barImage(int stage) const {
    return &carbonBars[static_cast<std::size_t>(stage)]->requireComponent<engine::Image>();
}

// Chooses the state whose interval holds the value, then fills and shifts that state's bar. If the
// lines were 0, 100, 200 and 300, a value of 150 would give state 1 and a fill of 150 / 200 =
// 0.75; a bar 400 wide would then stand at x = -100.
void StatusBarController::SetCarbonBarValue(float value) {
    const auto& d = carbonBarDividingLines;
    const auto before = static_cast<std::size_t>(carbonNowState);
    value = std::clamp(value, carbonBarMinValue, carbonBarMaxValue);
    for (int i = 0; i < 3; ++i) {
        // Each interval excludes its lower line and includes its upper one, so a value exactly on
        // the second line still belongs to state 0.
        if (d[i] < value && value <= d[i + 1]) {
            if (audioManager != nullptr) audioManager->MusicChange(i);
            carbonNowState = i;
            break;
        }
    }
    const auto s = static_cast<std::size_t>(carbonNowState);
    // Switched only when the state changes: switching a bar off and on again each logic frame ran
    // the activation passes over its subtree for nothing.
    if (s != before || !carbonBars[s]->activeSelf()) {
        carbonBars[before]->setActive(false);
        carbonBars[s]->setActive(true);
    }
    carbonStateIcons->requireComponent<engine::Image>().setSprite(carbonStateIconsSprite[s]);
    // Measured from zero to the state's upper line, not from its lower line, so a higher state
    // starts partly filled: just above 100 in that example the fill is about a half.
    const float f = value / d[s + 1];
    barImage(carbonNowState)->setFillAmount(f);
    const engine::Vec3 position = carbonBars[s]->localPosition();
    // Shifts the bar left by its unfilled part, so x is 0 when full and minus the whole width when
    // empty. The height is kept.
    carbonBars[s]->setLocalPosition({-(barsWidth[s] * (1.0f - f)), position.y, 0.0f});
}

void StatusBarController::setLineFill(engine::SceneObject* bar, float rate) {
    // Clamped here, so a proficiency above 100 shows as a full line and a negative one as an empty
    // line.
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
    // Without a living actor the line keeps its last fill, while the readout and the state word
    // show "-".
    if (const auto government = governmentConstruction.lock()) {
        SetGovernmentBarValue(static_cast<float>(government->saveData.proficiency) / 100.0f);
    }
    if (const auto organization = organizationConstruction.lock()) {
        SetEnvironmentalBarValue(static_cast<float>(organization->saveData.proficiency) / 100.0f);
    }
    // The texts come after the bars and also run without an actor, so an open readout follows the
    // values in each logic frame.
    refreshReadout();
    showStateWords();
}

void StatusBarController::onGameAreaChange(const std::optional<std::string>& /*last*/,
                                           const std::string& /*current*/) {
    // Cleared first, so an actor of the area just left is not kept when the new area has none of
    // its kind.
    governmentConstruction.reset();
    organizationConstruction.reset();
    for (const auto& construction :
         constructionManager->getAreaControlableConstructionsOrEmpty(currentArea())) {
        // expired() is true only until a match is stored, so the first construction of each kind
        // in the list is taken and later ones are passed over.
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

// Feeds the three bars from its own values at every fixed step. The rates are fractions from 0 to
// 1, while `value` is an amount of carbon on the scale of the dividing lines.
void StatusBarTest::onFixedStep(double /*stepSeconds*/) {
    if (statusBarController == nullptr) return;
    statusBarController->SetCarbonBarValue(value);
    statusBarController->SetGovernmentBarValue(rate1);
    statusBarController->SetEnvironmentalBarValue(rate2);
}
