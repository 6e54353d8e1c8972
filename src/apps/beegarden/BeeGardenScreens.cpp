#include "beegarden/BeeGardenScreens.h"

#include "beegarden/BeeGardenIds.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"

void BeeGardenMenuScreen::onCreated() {
    BaseIdleMenuScreen::onCreated();
    languageBoard = &UiRoot->require(LANGUAGE_BOARD).requireComponent<BeeGardenLanguageBoard>();
    postComponentInitialization(
        container->Game(), [this] { startGame(-1); }, [this] { startGame(0); });
}

void BeeGardenMenuScreen::show() {
    BaseIdleMenuScreen::show();
    languageBoard->postTemplateInitialization(*this);
}

void BeeGardenMenuScreen::startGame(int32_t starterIndex) {
    game->saveHandler().gameplayLoadOrStarter(starterIndex);
    loadScene(BeeGardenPlayScreen::SCENE_NAME);
}

void BeeGardenPlayScreen::onCreated() {
    BaseIdlePlayScreen::onCreated();
    background = &sceneObject().require(SCREEN_BACKGROUND).requireComponent<IdleScreenBackgroundVM>();
    storageBoard = &UiRoot()->require(STORAGE_BOARD).requireComponent<StorageInfoBoardVM>();
    constructionBoard =
        &UiRoot()->require(CONSTRUCTION_BOARD).requireComponent<FixedConstructionControlBoardVM>();
    prototypeBoard =
        &UiRoot()->require(PROTOTYPE_BOARD).requireComponent<FixedConstructionPrototypeControlBoardVM>();
    areaBoard = &UiRoot()->require(AREA_BOARD).requireComponent<GameAreaControlBoardVM>();
    exitButton = &UiRoot()->require(EXIT_BUTTON).requireComponent<engine::Button>();
    postComponentInitialization(container->Game(), garden::MEADOW, BeeGardenGame::LOGIC_FRAME_PER_SECOND);
}

void BeeGardenPlayScreen::lazyInitBackUiAndPopupUiContent() {
    addBoard(*background);
}

void BeeGardenPlayScreen::lazyInitUiRootContext() {
    addBoard(*storageBoard, garden::RESOURCES_SHOWN);
    addBoard(*constructionBoard);
    addBoard(*prototypeBoard);
    addBoard(*areaBoard, garden::AREAS);
    const BoardContext& context = boardContext();
    exitButton->setLabel(
        CollectionFeatureExtension::get(context.gameDictionary().getPlayScreenTexts(context.language), 2));
    // Saves first, as closing the window does.
    exitButton->onClick().addListener([this] {
        game->saveHandler().gameSaveCurrent();
        platform().quit();
    });
}
