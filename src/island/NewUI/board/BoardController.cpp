#include "NewUI/board/BoardController.h"

#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/DisabledReason.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/save/PlayerSettings.h"

namespace NewUI {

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
    if (!actionsAttached) {
        attachButtonActions();
        actionsAttached = true;
    }
}

void BoardController::setModel(const std::shared_ptr<BaseConstruction>& construction) {
    storeModel(construction);
    BoardUpdate();
}

void BoardController::storeModel(const std::shared_ptr<BaseConstruction>& construction) {
    const bool changed = construction != model;
    model = construction;
    if (changed && model != nullptr) onModelChanged();
}

void BoardController::onModelChanged() {
    setText(title, model->name);
}

engine::Text* BoardController::findText(std::string_view path) const {
    return &sceneObject().require(path).requireComponent<engine::Text>();
}

ReasonLine BoardController::findReasonLine(std::string_view buttonName) const {
    engine::SceneObject* line = sceneObject().find(std::string(buttonName) + std::string(REASON_SUFFIX));
    return ReasonLine(line == nullptr ? nullptr : line->getComponent<engine::Text>());
}

void BoardController::showReason(ReasonLine& line, const DisabledReason& reason) const {
    line.show(reason, parent.language(), parent.notation());
}

}  // namespace NewUI
