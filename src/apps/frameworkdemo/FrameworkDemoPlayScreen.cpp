/*
 * Connects the scene's objects to the running game. onCreated collects pointers to components by
 * child name, the two lazyInit methods then hand those components to the base as boards, and
 * gameObjectDraw moves and draws the entities. The pointers are borrowed from the scene, while the
 * image drawer is a member of the screen.
 */
#include "frameworkdemo/FrameworkDemoPlayScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/PlayNoticeTexts.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "frameworkdemo/FrameworkDemoEntityFactory.h"
#include "gamelib/resource/StorageManager.h"

void FrameworkDemoPlayScreen::onCreated() {
    BaseIdlePlayScreen::onCreated();
    engine::SceneObject& self = sceneObject();
    screenBackgroundVM = &self.require(SCREEN_BACKGROUND).requireComponent<IdleScreenBackgroundVM>();
    entityFactory = &self.requireComponent<FrameworkDemoEntityFactory>();
    storageInfoBoard = &UiRoot()->require(STORAGE_BOARD).requireComponent<StorageInfoBoardVM>();
    // The scene attaches FrameworkDemoConstructionBoard here; it is found through its base type,
    // and its virtual filterConstructions still decides the order.
    constructionBoard =
        &UiRoot()->require(CONSTRUCTION_BOARD).requireComponent<FixedConstructionControlBoardVM>();
    prototypeBoard =
        &UiRoot()->require(PROTOTYPE_BOARD).requireComponent<FixedConstructionPrototypeControlBoardVM>();
    areaBoard = &UiRoot()->require(AREA_BOARD).requireComponent<GameAreaControlBoardVM>();
    exitButton = &UiRoot()->require(EXIT_BUTTON).requireComponent<engine::Button>();
    // Comes after the lookups, so the component pointers are set before the base receives the
    // game, the area and the logic frame rate.
    postComponentInitialization(container->Game(), GameArea::AREA_SINGLE,
                                DemoIdleGame::LOGIC_FRAME_PER_SECOND);
}

void FrameworkDemoPlayScreen::lazyInitBackUiAndPopupUiContent() {
    addBoard(*screenBackgroundVM);
    // The factory gets its textures and parent object first, because the drawer is then given this
    // factory to make entities with.
    entityFactory->postTemplateInitialization(&game->textureManager(),
                                              &sceneObject().require(ENTITY_CONTAINER));
    gameImageDrawer.lazyInit(this, entityFactory);
    registerBoard(gameImageDrawer);
}

void FrameworkDemoPlayScreen::lazyInitUiRootContext() {
    // The second argument fixes the order in which the resources are shown.
    addBoard(*storageInfoBoard, ResourceType::VALUES_FOR_SHOW_ORDER);
    addBoard(*constructionBoard);
    addBoard(*prototypeBoard);
    addBoard(*areaBoard, GameArea::values);
    exitButton->setLabel(boardContext().language == Language::CN ? "保存并退出" : "Save & exit");
    exitButton->onClick().addListener([this] { saveAndExit(); });
}

void FrameworkDemoPlayScreen::gameObjectDraw(float) {
    // A draw can arrive while there is no entity manager, and the frame is then skipped.
    if (gameEntityManagerOrNull() != nullptr) gameImageDrawer.allEntitiesMoveForFrameAndDraw();
}

void FrameworkDemoPlayScreen::showNotificationMaskBoard(const std::string& data) {
    // The text is swapped for the run's language first; showing it stays the base's work.
    BaseIdlePlayScreen::showNotificationMaskBoard(
        PlayNoticeTexts::notification(data, boardContext().language));
}

void FrameworkDemoPlayScreen::saveAndExit() {
    // The save has to come before quit, or progress since the last save would be lost.
    game->saveHandler().gameSaveCurrent();
    platform().quit();
}
