/*
 * Connects the two standard screens to the game: the menu starts or continues a game and feeds the
 * settings page, and the play screen fills its boards and runs the catch-up of a continued game.
 * In both, onCreated looks up the scene's objects first and then passes the game to the base
 * class, whose later steps use those pointers. The screens meet in the game object: startGame
 * loads the save and begins the catch-up there, and StandardPlayScreen::render works it off.
 */
#include "enginecore/kit/StandardScreens.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "gamelib/portable/PortableFeatures.h"

namespace {

// The music of the screen plays at the player's volume.
void applyMusicVolume(engine::SceneObject& screen, StandardGame& game) {
    // A screen without a music object is left alone. The volume is read from the settings at each
    // call, so callers only need to call again after a change.
    if (engine::SceneObject* music =
            screen.find(BaseIdlePlayScreen<StandardGame, StandardSave>::AUDIO_SOURCE))
        music->requireComponent<engine::AudioSource>().setVolume(game.settings().current().musicVolume);
}

}  // namespace

void StandardMenuScreen::onCreated() {
    // The base goes first because it sets UiRoot, which the lookups below use.
    BaseIdleMenuScreen::onCreated();
    // Found rather than required: the scene has this board only for a game of several languages,
    // and the pointer stays null otherwise.
    if (engine::SceneObject* board = UiRoot->find(LANGUAGE_BOARD))
        languageBoard = &board->requireComponent<StandardLanguageBoard>();
    if (engine::SceneObject* page = UiRoot->find(SETTINGS_PAGE)) {
        settingsPage = &page->requireComponent<PlayerSettingsPage>();
        // Once: show() runs again whenever the menu comes back.
        UiRoot->require(SETTINGS_BUTTON).requireComponent<engine::Button>().onClick().addListener([this] {
            settingsPage->open();
        });
    }
    // Continue passes -1 and New Game passes 0, the index of the first starter game.
    postComponentInitialization(
        source(), [this] { startGame(-1); }, [this] { startGame(0); });
}

void StandardMenuScreen::show() {
    // The base throws when no game has been set, so the lines after it can dereference game.
    BaseIdleMenuScreen::show();
    if (languageBoard != nullptr) languageBoard->postTemplateInitialization(*this);
    applyMusicVolume(sceneObject(), *game);
    setUpSettingsPage();
}

void StandardMenuScreen::setUpSettingsPage() {
    if (settingsPage == nullptr) return;
    StandardGame& theGame = *game;
    // Before a language has been set in the gameplay data, the first language of the content
    // stands in.
    const Language running =
        theGame.idleGameplayExport().language.value_or(theGame.blueprint().content.languages().first());
    // The link is moved into the page and its callbacks run later, so they capture this and the
    // game but no reference to a local; running is copied.
    PlayerSettingsPage::Link link;
    link.store = &theGame.settings();
    link.languages = theGame.blueprint().content.languages();
    link.language = running;
    link.texts = PlayerSettingsPageTexts::of(running);
    // The language is chosen for the next start where the menu's language board keeps it: in the save.
    link.nextStartLanguage = [&theGame, running] {
        // Without a choice for the next start, the running language counts as chosen.
        return theGame.idleGameplayExport().languageForNextStart.value_or(running);
    };
    // The choice is stored, saved at once, and then shown on the language board too, so that the
    // two places agree. The running language does not change.
    link.chooseLanguage = [this, &theGame](Language chosen) {
        theGame.idleGameplayExport().languageForNextStart = chosen;
        theGame.saveHandler().gameSaveCurrent();
        if (languageBoard != nullptr) languageBoard->postTemplateInitialization(*this);
    };
    // The new value is ignored because applyMusicVolume reads the settings, which must already
    // hold it when this is called.
    link.musicVolumeChanged = [this](float) { applyMusicVolume(sceneObject(), *game); };
    settingsPage->postTemplateInitialization(std::move(link));
    auto& button = UiRoot->require(SETTINGS_BUTTON).requireComponent<engine::Button>();
    const std::string& label = theGame.texts().settings;
    // A game that gives no text for the button gets the settings page's title in the running
    // language.
    button.setLabel(label.empty() ? PlayerSettingsPageTexts::of(running).title : label);
}

// The order matters: the save is loaded first, the catch-up then begins on the loaded game, and
// the play scene comes last. A negative index means Continue; a new game, index 0, has no time
// away to catch up.
void StandardMenuScreen::startGame(int32_t starterIndex) {
    game->saveHandler().gameplayLoadOrStarter(starterIndex);
    if (starterIndex < 0) game->beginCatchUp();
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
    // The only optional object here: the scene builds it when the game has a status text or
    // offline progress is enabled.
    if (engine::SceneObject* line = UiRoot()->find(STATUS_LINE))
        statusLine = &line->requireComponent<engine::Text>();
    StandardGame& theGame = source();
    // Comes after the lookups, since the lazyInit steps dereference the board pointers without a
    // check.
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
    // The area board takes a list, and this screen gives it the content's one area.
    addBoard(*areaBoard, std::vector<std::string>{content.area});
    exitButton->setLabel(game->texts().exit);
    // Saves first, as closing the window does; nor does it save a game still catching up (the next
    // start catches up the whole time away again).
    exitButton->onClick().addListener([this] {
        game->saveBeforeQuit();
        platform().quit();
    });
    applyMusicVolume(sceneObject(), *game);
    showStatus();
}

void StandardPlayScreen::lazyInitLogicContext() {
    BaseIdlePlayScreen::lazyInitLogicContext();
    // The game's own rule sees each frame's result, before the boards show it.
    logicFrameListeners.push_back(&game->gameRule());
}

void StandardPlayScreen::onLogicFrame() {
    // The base runs the frame first, so the line shows the fields as that frame left them.
    BaseIdlePlayScreen::onLogicFrame();
    showStatus();
}

void StandardPlayScreen::render(float delta) {
    CatchUpRun* run = game != nullptr ? game->catchUp() : nullptr;
    if (run != nullptr) {
        // runFor works for one frame's budget and returns false while there is more to do. Then
        // only the percentage is updated, cut to a whole number (0.426 gives 42), and the return
        // skips the base's render, so no logic frame runs in between.
        if (!run->runFor(game->blueprint().offline.budgetPerFrame)) {
            if (statusLine != nullptr) {
                const int percent = static_cast<int>(run->fraction() * 100.0f);
                statusLine->setText(PortableFeatures::stringFormat(game->texts().catchingUp, percent));
            }
            return;
        }
        // Once the run is done, the usual status replaces the percentage and this same call goes
        // on with a normal frame.
        game->endCatchUp();
        showStatus();
    }
    BaseIdlePlayScreen::render(delta);
}

void StandardPlayScreen::showStatus() {
    if (statusLine == nullptr) return;
    const auto& text = game->blueprint().statusText;
    // Without a status text the line is emptied, which also clears the last percentage after a
    // catch-up.
    statusLine->setText(text ? text(game->fields(), game->texts()) : "");
}
