/*
 * Wires the menu to the game: onCreated finds the language board and hands the base two start
 * callbacks, show readies the board, and startGame prepares the game state before switching to the
 * play scene.
 */
#include "frameworkdemo/FrameworkDemoMenuScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "frameworkdemo/FrameworkDemoLanguageBoard.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"

void FrameworkDemoMenuScreen::onCreated() {
    BaseIdleMenuScreen::onCreated();
    languageBoard = &UiRoot->require(LANGUAGE_BOARD).requireComponent<FrameworkDemoLanguageBoard>();
    postComponentInitialization(
        container->Game(), [this] { startGame(-1); }, [this] { startGame(0); });
}

void FrameworkDemoMenuScreen::show() {
    BaseIdleMenuScreen::show();
    languageBoard->postTemplateInitialization(*this);
}

void FrameworkDemoMenuScreen::startGame(int32_t starterIndex) {
    // Continue passes -1 and New Game passes 0, the index of the first starter. The state is
    // prepared before the play scene is requested.
    game->saveHandler().gameplayLoadOrStarter(starterIndex);
    loadScene(FrameworkDemoPlayScreen::SCENE_NAME);
}
