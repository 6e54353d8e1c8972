/*
 * Finds the button a key stands for on the board that boardOfNow names, and clicks it if a player
 * could. The bulk keys are answered first, as they go to the open board's toggle whichever board
 * it is; the others depend on which controller is open.
 */
#include "NewUI/board/BoardKeys.h"

#include "NewUI/board/BoardManager.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/VerginController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

engine::Button* BoardManager::buttonOfKey(NewUI::BoardKey key) const {
    using NewUI::BoardKey;
    const NewUI::BoardController* open = controllerOf(boardOfNow);
    if (open == nullptr) return nullptr;
    switch (key) {
        case BoardKey::BULK_ONE:
            return open->bulk().button(NewUI::BulkChoice::ONE);
        case BoardKey::BULK_TEN:
            return open->bulk().button(NewUI::BulkChoice::TEN);
        case BoardKey::BULK_MAX:
            return open->bulk().button(NewUI::BulkChoice::MAX);
        default:
            break;
    }
    // The open controller is not null here, so a controller field left null cannot match by
    // accident.
    if (open == idleFieldController) {
        if (key == BoardKey::BUILD) return idleFieldController->forestBtn;
        if (key == BoardKey::BUILD_FACTORY) return idleFieldController->factoryBtn;
    } else if (open == verginController) {
        if (key == BoardKey::BUILD) return verginController->cleanBtn;
    } else if (open == forestController) {
        if (key == BoardKey::DESTROY) return forestController->cutBtn;
    } else if (open == factoryController) {
        // Upgrade and transform share the place: only the one shown answers.
        if (key == BoardKey::UPGRADE) return factoryController->updateBtn;
        if (key == BoardKey::TRANSFORM) return factoryController->transferBtn;
        if (key == BoardKey::DESTROY) return factoryController->destroyBtn;
    }
    // Lake and desert boards end here for keys other than the bulk ones.
    return nullptr;
}

bool BoardManager::pressKey(NewUI::BoardKey key) {
    engine::Button* button = buttonOfKey(key);
    // Looks at the parents too, so a button on a hidden board is refused even if it is itself
    // switched on.
    if (button == nullptr || !button->sceneObject().activeInHierarchy() || !button->isInteractable())
        return false;
    button->click();
    return true;
}
