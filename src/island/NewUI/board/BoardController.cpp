/*
 * Holds what the construction boards have in common: wiring, the shown model, running actions
 * singly or in bulk, and explaining disabled buttons. The manager's wiring comes first; setModel
 * then stores a construction and has the concrete board redraw itself. A click goes through act,
 * which plans its targets afresh and tells the shared forecast when something was done. For the
 * forecast, plannedAction and pickAction describe what a button would do. The bulk choice and the
 * forecast live in the board manager, not in the single board.
 */
#include "NewUI/board/BoardController.h"

#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/save/PlayerSettings.h"

namespace NewUI {

// Null until the board is wired, which is why the action methods check it before use.
IdleGameplayContext* BoardParent::context() const {
    return gameplayExport == nullptr ? nullptr : gameplayExport->gameplayContext.get();
}

Language BoardParent::language() const {
    if (gameplayExport == nullptr || !gameplayExport->language) return Language::CN;
    return *gameplayExport->language;
}

NumberNotation BoardParent::notation() const {
    return settings == nullptr ? NumberNotation::FULL : settings->numberNotation;
}

void BoardController::postTemplateInitialization(const BoardParent& theParent,
                                                 BoardManager& theBoardManager) {
    parent = theParent;
    boardManager = &theBoardManager;
    // The parent and manager above are replaced on every call, but listeners are added only once,
    // since a second set would run each click twice. They capture this and read boardManager at
    // the click, so they follow a later rewiring.
    if (!actionsAttached) {
        attachButtonActions();
        if (forecastSection.present()) {
            forecastSection.tenMinutesButton()->onClick().addListener(
                [this] { boardManager->forecast.setHorizon(BoardForecast::Horizon::TEN_MINUTES); });
            forecastSection.hourButton()->onClick().addListener(
                [this] { boardManager->forecast.setHorizon(BoardForecast::Horizon::HOUR); });
        }
        bulkToggle.attach([this](BulkChoice choice) { boardManager->bulkChoice = choice; });
        actionsAttached = true;
    }
}

void BoardController::findPlanAheadElements() {
    forecastSection.find(sceneObject());
    bulkToggle.find(sceneObject());
}

void BoardController::showPlanAhead() {
    if (model == nullptr || boardManager == nullptr) return;
    BoardForecast& forecast = boardManager->forecast;
    // An inactive forecast is not asked for anything, but the section is still drawn so that it
    // can reflect that state.
    if (forecast.active()) forecast.want(*model, planAhead());
    forecastSection.show(forecast, parent.language(), parent.notation());
    bulkToggle.show(boardManager->bulkChoice, parent.language());
}

// Uses the same test as the priced showReason, so a price is requested just where a waiting time
// could be shown.
void BoardController::askWhenAffordable(PlanAhead& plan, const DisabledReason& reason,
                                        const ResourcePairs* price) {
    if (reason.kind == DisabledReason::Kind::NEEDS_RESOURCE && price != nullptr && !price->empty())
        plan.prices.push_back(*price);
}

// The hierarchy check keeps a button on a hidden board or inside a hidden parent from counting as
// hovered.
bool BoardController::hovered(const engine::Button* button) {
    return button != nullptr && button->sceneObject().activeInHierarchy() && button->isHovered();
}

int32_t BoardController::bulkLimitOfBoard() const {
    return bulkToggle.present() && boardManager != nullptr ? bulkLimit(boardManager->bulkChoice) : 1;
}

// An empty plan means that nothing can be done: no model, no game context, or an action the model
// itself does not allow.
BulkPlan BoardController::bulkPlan(const ConstructionAction& action) const {
    IdleGameplayContext* context = parent.context();
    if (model == nullptr || context == nullptr || !ConstructionActions::can(action, *model)) return {};
    return BulkActions::plan(*context, action, *model, bulkLimitOfBoard());
}

void BoardController::act(const ConstructionAction& action, bool bulk) {
    IdleGameplayContext* context = parent.context();
    if (model == nullptr || context == nullptr) return;
    // Remembered even if the action turns out to have no targets, so pickAction can return to it
    // once it becomes possible.
    lastChosen = action;
    // Made at the click from the game as it is, and each action asks the core first: a second press
    // before the next logic frame must not pay twice.
    const std::vector<std::string> targets =
        bulk ? bulkPlan(action).targetIds
             : (ConstructionActions::can(action, *model) ? std::vector<std::string>{model->id}
                                                         : std::vector<std::string>{});
    // Only a positive count of applied actions reaches the forecast; a click that changed nothing
    // leaves it alone.
    if (BulkActions::apply(*context, action, targets) > 0 && boardManager != nullptr) {
        boardManager->forecast.playerActed();
    }
}

std::optional<PlannedAction> BoardController::plannedAction(const ConstructionAction& action,
                                                            std::string_view label, bool bulk) const {
    if (model == nullptr || parent.context() == nullptr) return std::nullopt;
    PlannedAction planned{action, {}, std::string(label)};
    // A limit of one takes the plain path: the model is the sole target and the label carries no
    // count.
    if (!bulk || bulkLimitOfBoard() == 1) {
        if (!ConstructionActions::can(action, *model)) return std::nullopt;
        planned.targetIds.push_back(model->id);
        return planned;
    }
    planned.targetIds = bulkPlan(action).targetIds;
    if (planned.targetIds.empty()) return std::nullopt;
    // The count is that of the targets found, not the chosen limit: with a limit of 10 and 3
    // matching constructions, the label gets 3.
    planned.label = bulkLabel(label, static_cast<int32_t>(planned.targetIds.size()));
    return planned;
}

std::optional<PlannedAction> BoardController::pickAction(
    std::initializer_list<std::pair<const engine::Button*, std::optional<PlannedAction>>> buttons) const {
    // Two passes, so that a hovered button wins over the last clicked one wherever each stands in
    // the list. A hovered button that can do nothing now is passed over, and the last clicked
    // action may still be picked.
    for (const auto& [button, action] : buttons) {
        if (action && hovered(button)) return action;
    }
    for (const auto& [button, action] : buttons) {
        if (action && lastChosen && action->action == *lastChosen) return action;
    }
    return std::nullopt;
}

void BoardController::setModel(const std::shared_ptr<BaseConstruction>& construction) {
    storeModel(construction);
    BoardUpdate();
}

void BoardController::storeModel(const std::shared_ptr<BaseConstruction>& construction) {
    // Compares pointers, so setting the same construction again keeps the last clicked action and
    // the fixed texts. A null model forgets the action but writes no texts, as there is no name to
    // read.
    const bool changed = construction != model;
    model = construction;
    if (changed) lastChosen.reset();
    if (changed && model != nullptr) onModelChanged();
}

void BoardController::onModelChanged() {
    setText(title, model->name);
}

engine::Text* BoardController::findText(std::string_view path) const {
    return &sceneObject().require(path).requireComponent<engine::Text>();
}

// Unlike findText this accepts a missing line: for a button named "sell" it looks for "sellReason"
// and returns a ReasonLine without a text if there is none.
ReasonLine BoardController::findReasonLine(std::string_view buttonName) const {
    engine::SceneObject* line = sceneObject().find(std::string(buttonName) + std::string(REASON_SUFFIX));
    return ReasonLine(line == nullptr ? nullptr : line->getComponent<engine::Text>());
}

void BoardController::showReason(ReasonLine& line, const DisabledReason& reason) const {
    line.show(reason, parent.language(), parent.notation());
}

void BoardController::showReason(ReasonLine& line, const DisabledReason& reason,
                                 const ResourcePairs* price) const {
    // A waiting time makes sense only if resources are the obstacle, a price is known and the
    // forecast is running; otherwise the plain reason is shown.
    if (reason.kind != DisabledReason::Kind::NEEDS_RESOURCE || price == nullptr || boardManager == nullptr ||
        !boardManager->forecast.active()) {
        showReason(line, reason);
        return;
    }
    const BoardForecast::Ready ready = boardManager->forecast.ready(*price);
    switch (ready.state) {
        case BoardForecast::Ready::State::IN:
            // Zero seconds passes an empty text, so no waiting time is written.
            line.show(reason, parent.language(), parent.notation(),
                      ready.seconds > 0 ? readyText(ready.seconds, parent.language()) : std::string());
            return;
        case BoardForecast::Ready::State::NOT_WITHIN_A_DAY:
            line.show(reason, parent.language(), parent.notation(),
                      ForecastTexts::of(parent.language()).notWithinADay);
            return;
        case BoardForecast::Ready::State::UNKNOWN:
            // The forecast has no answer for this price, so the line falls back to the plain
            // reason.
            showReason(line, reason);
            return;
    }
}

}  // namespace NewUI
