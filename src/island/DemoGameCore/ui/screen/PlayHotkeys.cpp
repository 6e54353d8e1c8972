/*
 * Turns key presses in the play scene into calls on its panels. onFrame works as a row of gates:
 * an open keys page stops everything, Escape takes the whole frame, saving comes next, and a
 * covering board stops the rest. Construction keys go on through boardAction to the board manager.
 * Nothing is remembered between frames; what is open is asked of the panels each time, and panels
 * the scene lacks are passed over.
 */
#include "DemoGameCore/ui/screen/PlayHotkeys.h"

#include <string_view>

#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "Map/CameraController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/quest/QuestManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "panels/AudioManager.h"
#include "panels/IslandKeys.h"
#include "panels/KeysPage.h"
#include "panels/SmallPanels.h"
#include "panels/SystemMenuController.h"
#include "panels/TutorialController.h"

namespace {

// Asks for the state in the hierarchy, so an object that is switched on under a hidden parent
// counts as not shown.
bool shown(const engine::SceneObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// A button the player could press now.
void press(engine::Button* button) {
    if (button != nullptr && button->sceneObject().activeInHierarchy()) button->click();
}

}  // namespace

// The statistics board and the quest list are left out on purpose of this test: their own keys
// must still get through to close them again.
bool PlayHotkeys::somethingCovers() const {
    if (screen->systemMenuController != nullptr && screen->systemMenuController->isShown()) return true;
    if (screen->awayBoard != nullptr && screen->awayBoard->isShown()) return true;
    const NewUI::QuestManager* quests = screen->questManager;
    return quests != nullptr && shown(quests->ingamemenu);
}

void PlayHotkeys::escape() {
    SystemMenuController* menu = screen->systemMenuController;
    // One press closes one thing, so every branch that handles the press returns. The order of the
    // branches is the order of closing.
    if (menu != nullptr && menu->closeTopmost()) return;
    // The away board has one way out, its OK button.
    if (screen->awayBoard != nullptr && screen->awayBoard->isShown()) {
        // The board is left through its button, so Escape has the same effect as a click on OK.
        press(&screen->awayBoard->sceneObject()
                   .require(AwayBoard::OK_BUTTON)
                   .requireComponent<engine::Button>());
        // Returns even when the button could not be pressed, so Escape never reaches a board
        // beneath the away board.
        return;
    }
    NewUI::QuestManager* quests = screen->questManager;
    // Tested before the quest list: with both open, the first press goes to this menu and the next
    // one to the list.
    if (quests != nullptr && shown(quests->ingamemenu)) {
        press(quests->menuCloseBtn);
        return;
    }
    if (quests != nullptr && shown(quests->scollQuestBoardParent)) {
        quests->closeQuestList();
        return;
    }
    if (screen->statisticsBoard != nullptr && screen->statisticsBoard->isOpen()) {
        screen->statisticsBoard->close();
        return;
    }
    AudioManager* audio = screen->audioManager;
    if (audio != nullptr && shown(audio->settingBoard)) {
        press(audio->returnBtn);
        return;
    }
    if (team != nullptr && shown(team->teamBoard)) {
        press(team->returnBtn);
        return;
    }
    if (screen->tutorialController != nullptr && screen->tutorialController->isOpen()) {
        screen->tutorialController->toggle();
        return;
    }
    // A boardOfNow of 0 means that no construction board is open.
    if (screen->boardManager != nullptr && screen->boardManager->boardOfNow != 0) {
        screen->boardManager->CloseBoard();
        return;
    }
    // Reached only when none of the branches above found something to close.
    if (menu != nullptr) menu->openMenu();
}

void PlayHotkeys::boardAction(const char* action) {
    using namespace panels::IslandKeys;
    using NewUI::BoardKey;
    struct Pair {
        const char* action;
        BoardKey key;
    };
    static constexpr Pair BOARD_KEYS[] = {
        {BUILD, BoardKey::BUILD},       {BUILD_FACTORY, BoardKey::BUILD_FACTORY},
        {UPGRADE, BoardKey::UPGRADE},   {TRANSFORM, BoardKey::TRANSFORM},
        {DESTROY, BoardKey::DESTROY},   {BULK_ONE, BoardKey::BULK_ONE},
        {BULK_TEN, BoardKey::BULK_TEN}, {BULK_MAX, BoardKey::BULK_MAX},
    };
    BoardManager* boards = screen->boardManager;
    // Without an open board the construction keys do nothing.
    if (boards == nullptr || boards->boardOfNow == 0) return;
    for (const Pair& pair : BOARD_KEYS) {
        // Compared as string_view because two const char pointers would be compared by address,
        // not by their text.
        if (std::string_view(action) == pair.action) boards->pressKey(pair.key);
    }
}

void PlayHotkeys::onFrame(double /*deltaSeconds*/) {
    if (screen == nullptr || game == nullptr) return;
    // Stands before the Escape test, so Escape too is left to the keys page while it is open.
    if (keysPage != nullptr && keysPage->isOpen()) return;
    const engine::Input& in = input();
    if (in.wasKeyPressed(engine::Key::Escape)) {
        escape();
        // Other keys pressed in the same frame as Escape are dropped, so they cannot act on a
        // board that has just been closed or opened.
        return;
    }
    using namespace panels::IslandKeys;
    const engine::KeyMap& keys = game->keys();
    // Comes before the cover test so that saving works under an open menu. The false marks it as
    // the player's own save.
    if (keys.wasPressed(in, SAVE)) screen->SaveCurrent(false);
    if (somethingCovers()) return;
    if (keys.wasPressed(in, STATISTICS) && screen->statisticsBoard != nullptr) {
        if (screen->statisticsBoard->isOpen()) {
            screen->statisticsBoard->close();
        } else {
            screen->statisticsBoard->open();
        }
    }
    if (keys.wasPressed(in, QUESTS) && screen->questManager != nullptr) {
        NewUI::QuestManager& quests = *screen->questManager;
        if (shown(quests.scollQuestBoardParent)) {
            quests.closeQuestList();
        } else {
            quests.openQuestList();
        }
    }
    if (keys.wasPressed(in, TUTORIAL) && screen->tutorialController != nullptr)
        screen->tutorialController->toggle();
    // Zoom keys are ignored until the camera has been initialized.
    if (camera != nullptr && camera->isInitialized()) {
        if (keys.wasPressed(in, ZOOM_IN)) camera->zoomStep(true);
        if (keys.wasPressed(in, ZOOM_OUT)) camera->zoomStep(false);
        if (keys.wasPressed(in, ZOOM_RESET)) camera->resetZoom();
    }
    // Several of these keys pressed in one frame act one after another in this order.
    for (const char* action :
         {BUILD, BUILD_FACTORY, UPGRADE, TRANSFORM, DESTROY, BULK_ONE, BULK_TEN, BULK_MAX}) {
        if (keys.wasPressed(in, action)) boardAction(action);
    }
}
