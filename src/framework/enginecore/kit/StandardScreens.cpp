#include "enginecore/kit/StandardScreens.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"

void StandardMenuScreen::onCreated() {
    BaseIdleMenuScreen::onCreated();
    if (engine::SceneObject* board = UiRoot->find(LANGUAGE_BOARD))
        languageBoard = &board->requireComponent<StandardLanguageBoard>();
    postComponentInitialization(
        source(), [this] { startGame(-1); }, [this] { startGame(0); });
}

void StandardMenuScreen::show() {
    BaseIdleMenuScreen::show();
    if (languageBoard != nullptr) languageBoard->postTemplateInitialization(*this);
}

void StandardMenuScreen::startGame(int32_t starterIndex) {
    game->saveHandler().gameplayLoadOrStarter(starterIndex);
    loadScene(playScene);
}

void StandardPlayScreen::onCreated() {
    BaseIdlePlayScreen::onCreated();
    background = &sceneObject().require(SCREEN_BACKGROUND).requireComponent<IdleScreenBackgroundVM>();
    storageBoard = &UiRoot()->require(STORAGE_BOARD).requireComponent<StorageInfoBoardVM>();
    constructionBoard =
        &UiRoot()->require(CONSTRUCTION_BOARD).requireComponent<FixedConstructionControlBoardVM>();
    prototypeBoard =
        &UiRoot()->require(PROTOTYPE_BOARD).requireComponent<FixedConstructionPrototypeControlBoardVM>();
    areaBoard = &UiRoot()->require(AREA_BOARD).requireComponent<GameAreaControlBoardVM>();
    exitButton = &UiRoot()->require(EXIT_BUTTON).requireComponent<engine::Button>();
    if (engine::SceneObject* line = UiRoot()->find(STATUS_LINE))
        statusLine = &line->requireComponent<engine::Text>();
    StandardGame& theGame = source();
    postComponentInitialization(theGame, theGame.blueprint().content.area,
                                StandardGame::LOGIC_FRAME_PER_SECOND);
}

void StandardPlayScreen::lazyInitBackUiAndPopupUiContent() {
    addBoard(*background);
}

void StandardPlayScreen::lazyInitUiRootContext() {
    const IdleContent& content = game->blueprint().content;
    addBoard(*storageBoard, content.resources);
    addBoard(*constructionBoard);
    addBoard(*prototypeBoard);
    addBoard(*areaBoard, std::vector<std::string>{content.area});
    exitButton->setLabel(game->texts().exit);
    // Saves first, as closing the window does.
    exitButton->onClick().addListener([this] {
        game->saveHandler().gameSaveCurrent();
        platform().quit();
    });
    showStatus();
}

void StandardPlayScreen::lazyInitLogicContext() {
    BaseIdlePlayScreen::lazyInitLogicContext();
    // The game's own rule sees each frame's result, before the boards show it.
    logicFrameListeners.push_back(&game->gameRule());
}

void StandardPlayScreen::onLogicFrame() {
    BaseIdlePlayScreen::onLogicFrame();
    showStatus();
}

void StandardPlayScreen::showStatus() {
    if (statusLine == nullptr) return;
    const auto& text = game->blueprint().statusText;
    statusLine->setText(text ? text(game->fields(), game->texts()) : "");
}
