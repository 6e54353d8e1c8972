/*
 * Runs the main menu: it finds its parts in the scene, fills in texts and listeners, and leads to
 * the play scene by a new game or a continued one. onCreated has to come first, since it stores
 * the roots that show() uses; show() then sets the game pointer before any other step reads it. A
 * new game passes through the stage board and, when a save exists, a question. A continued game
 * may first have its absence caught up in slices, one per drawn frame, and the catchUp member
 * marks that state. Popups are switched on and off under one root, and settings, keys and access
 * share a single board there.
 */
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"

#include "DemoGameCore/DemoIdleGameContainer.h"
#include "DemoGameCore/logic/SaveNoticeTexts.h"
#include "DemoGameCore/ui/DemoTextButton.h"
#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/screen/DemoPlayScreen.h"
#include "DemoGameCore/ui/sub/StageSelectMaskBoardVM.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "enginecore/BackgroundVM.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/portable/PortableFeatures.h"
#include "panels/AccessPage.h"
#include "panels/KeysPage.h"
#include "panels/SettingsPage.h"
#include "panels/SettingsTexts.h"
#include "panels/TextFit.h"

namespace {

// Reads through the collection helper rather than by operator[], as the callers pass fixed
// positions into a list that comes from the dictionary.
const std::string& textAt(const std::vector<std::string>& texts, int index) {
    return CollectionFeatureExtension::get(texts, index);
}

}  // namespace

DemoMenuScreen::DemoMenuScreen(DemoIdleGameContainer& container) : container(&container) {}
DemoMenuScreen::~DemoMenuScreen() = default;

// Parts fetched with require must be in the scene, while those looked up with find are optional
// and leave their pointer unset. Without a catch-up board, continueGame later skips the summary
// altogether.
void DemoMenuScreen::onCreated() {
    engine::SceneObject& self = sceneObject();
    uiRoot = &self.require(UI_ROOT);
    popupRoot = &self.require(POPUP_ROOT);
    if (engine::SceneObject* source = self.find(AUDIO_SOURCE))
        audioSource = source->getComponent<engine::AudioSource>();
    screenBackgroundVM = &self.require(SCREEN_BACKGROUND).requireComponent<IdleScreenBackgroundVM>();
    title = &uiRoot->require(TITLE).requireComponent<engine::Text>();
    buttonContinueGame = &uiRoot->require(BUTTON_CONTINUE).requireComponent<DemoTextButton>();
    buttonNewGame = &uiRoot->require(BUTTON_NEW_GAME).requireComponent<DemoTextButton>();
    stageSelectMaskBoardVM = &popupRoot->require(STAGE_BOARD).requireComponent<StageSelectMaskBoardVM>();
    if (engine::SceneObject* board = popupRoot->find(CatchUpBoard::NAME))
        catchUpBoard = &board->requireComponent<CatchUpBoard>();
}

void DemoMenuScreen::postComponentInitialization(DemoIdleGame& theGame) {
    game = &theGame;
    // Every popup board runs its own look-ups once and starts hidden; the stage board needs its
    // buttons before it is given its parent below.
    for (std::size_t i = 0; i < popupRoot->childCount(); ++i) {
        engine::SceneObject& board = popupRoot->child(i);
        board.setActive(true);
        board.setActive(false);
    }
    screenBackgroundVM->postTemplateInitialization(game->textureManager());
    stageSelectMaskBoardVM->postTemplateInitialization(*this);
    // The buttons call through these two members at the moment of the click, so assigning another
    // function here changes what a button does without touching its listener.
    buttonContinueGameInputListener = [this] { continueGame(); };
    buttonNewGameInputListener = [this] { showStageSelectBoard(); };
}

// Meant to run once for each menu built: listeners are added here and none are removed, so a
// second call would make one click act twice.
void DemoMenuScreen::show() {
    postComponentInitialization(container->Game());
    IdleGameplayExport& gameplay = game->idleGameplayExport();
    // The list is read by position: 0 title, 1 new game, 2 continue, 3 language caption, 4
    // language hint, 5 quit. Its order has to be the same in every language.
    const std::vector<std::string> texts = gameplay.gameDictionary->getMemuScreenTexts(language());
    title->setText(PortableFeatures::stringFormat("[     %s     ]", textAt(texts, 0)));
    buttonContinueGame->button()->setLabel(textAt(texts, 2));
    buttonContinueGame->button()->onClick().addListener([this] { buttonContinueGameInputListener(); });
    buttonNewGame->button()->setLabel(textAt(texts, 1));
    buttonNewGame->button()->onClick().addListener([this] { buttonNewGameInputListener(); });
    // Set before the caption is faded below, because that step asks the button whether it is
    // interactable.
    buttonContinueGame->button()->setInteractable(game->saveHandler().hasContinuedGameplaySave());
    engine::ColourStates continueColours;
    continueColours.disabled = PLAIN_DISABLED_TINT;
    buttonContinueGame->button()->setColours(continueColours);
    // Its caption fades with it: a bright caption on a grey plate still reads as a button to press.
    if (!buttonContinueGame->button()->interactable() && buttonContinueGame->button()->label() != nullptr) {
        engine::Text& caption = *buttonContinueGame->button()->label();
        caption.setColour(caption.colour().withAlpha(PLAIN_DISABLED_TINT.a));
    }
    if (engine::SceneObject* quit = uiRoot->find(BUTTON_QUIT)) {
        engine::Button& button = *quit->requireComponent<DemoTextButton>().button();
        button.setLabel(textAt(texts, 5));
        button.onClick().addListener([this] {
            // Settings are saved first, as nothing here runs after the quit request that could
            // still write them.
            game->playerSettings().saveIfChanged();
            platform().quit();
        });
    }
    showLanguageChoice();
    wireSettings();
    prepareNewGameBoard();
    showSaveNotice();
}

// The save handler always applies settings (the starter ones when the save has none); English
// is only the last word should a game object come without.
Language DemoMenuScreen::language() const {
    return game->idleGameplayExport().language.value_or(Language::EN);
}

// Gives null when the scene has no such popup. Callers test for that and go on without the board.
engine::SceneObject* DemoMenuScreen::popup(const char* name) const {
    return popupRoot->find(name);
}

// Once per run, when start-up restored the backup, set a file aside, repaired the save or could
// not open it.
void DemoMenuScreen::showSaveNotice() {
    engine::SceneObject* board = popup(SAVE_NOTICE_BOARD);
    // The flag lives in the game, not in this screen, so it outlasts a menu that is left and built
    // again.
    if (!board || game->saveNoticeShown) return;
    const std::string notice =
        SaveNoticeTexts::startupNotice(language(), game->demoSaveHandler().saveReadReport());
    // An empty notice returns before the flag is set, so only a notice that is really shown counts
    // as shown.
    if (notice.empty()) return;
    game->saveNoticeShown = true;
    engine::Text& message =
        board->require(std::string("board/") + BOARD_MESSAGE).requireComponent<engine::Text>();
    message.setText(notice);
    // Every finding at once may take more lines than the board holds at its size.
    panels::shrinkToFit(message, message.fontSize());
    engine::Button& ok =
        *board->require(std::string("board/") + BOARD_OK).requireComponent<DemoTextButton>().button();
    ok.setLabel(SaveNoticeTexts::okLabel(language()));
    ok.onClick().addListener([board] { board->setActive(false); });
    board->setActive(true);
}

// Fills the question's texts and listeners once, while the board is hidden. startStage opens it
// later and only has to store the stage.
void DemoMenuScreen::prepareNewGameBoard() {
    engine::SceneObject* board = popup(NEW_GAME_BOARD);
    if (!board) return;
    board->require(std::string("board/") + BOARD_MESSAGE)
        .requireComponent<engine::Text>()
        .setText(SaveNoticeTexts::newGameQuestion(language()));
    engine::Button& start =
        *board->require(std::string("board/") + BOARD_START).requireComponent<DemoTextButton>().button();
    start.setLabel(SaveNoticeTexts::startLabel(language()));
    // The order matters: the copy is taken while the old save is still in place, and only then
    // does the new game start. If the copy fails, that is logged and the new game starts all the
    // same.
    start.onClick().addListener([this, board] {
        board->setActive(false);
        // The saved island stays in the folder under a name of its own before the first save of
        // the new game replaces it.
        if (!game->saveHandler().keepCopyOfSave(SaveCopyKind::Replaced)) {
            game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(),
                                 "error: no copy of the replaced save could be kept");
        }
        // Read at the click, not when the listener is made, so the latest choice counts: pick
        // stage 2, cancel, pick stage 0, and Start begins stage 0.
        startStageNow(pendingStarterIndex);
    });
    engine::Button& cancel =
        *board->require(std::string("board/") + BOARD_CANCEL).requireComponent<DemoTextButton>().button();
    cancel.setLabel(SaveNoticeTexts::cancelLabel(language()));
    cancel.onClick().addListener([board] { board->setActive(false); });
}

// The menu's own buttons step aside while the board is open: under its shade they only showed
// around its edges.
void DemoMenuScreen::showMenuButtons(bool shown) {
    // Buttons absent from this scene are passed over. The language buttons and the settings button
    // are not in the list and stay as they are.
    for (const char* name : {BUTTON_CONTINUE, BUTTON_NEW_GAME, BUTTON_QUIT}) {
        if (engine::SceneObject* button = uiRoot->find(name)) button->setActive(shown);
    }
}

void DemoMenuScreen::showStageSelectBoard() {
    showMenuButtons(false);
    popupRoot->require(STAGE_BOARD).setActive(true);
}

// Undoes showStageSelectBoard. The two must stay a pair, or the menu is left without its buttons.
void DemoMenuScreen::hideStageSelectBoard() {
    popupRoot->require(STAGE_BOARD).setActive(false);
    showMenuButtons(true);
}

// Stops for the question only if a save exists and the scene has the board; otherwise the stage
// starts at once. The stage board is left open beneath, so cancelling returns the player to it.
void DemoMenuScreen::startStage(int32_t starterIndex) {
    engine::SceneObject* board = popup(NEW_GAME_BOARD);
    if (board && game->saveHandler().hasContinuedGameplaySave()) {
        pendingStarterIndex = starterIndex;
        board->setActive(true);
        return;
    }
    startStageNow(starterIndex);
}

// The gameplay has to be loaded before the statistics start and before the play scene is asked
// for, since both build on the loaded game.
void DemoMenuScreen::startStageNow(int32_t starterIndex) {
    game->saveHandler().gameplayLoadOrStarter(starterIndex);
    game->startStatistics();
    loadScene(DemoPlayScreen::SCENE_NAME);
}

void DemoMenuScreen::continueGame() {
    // A catch-up is already running, so another press must not load the save again underneath it.
    if (catchUp) return;
    // Passes -1 where a new game passes its starter index, because this path goes on with the
    // existing save.
    game->saveHandler().gameplayLoadOrStarter(-1);
    game->continueStatistics();
    // Null means there is nothing to show: either the scene has no board or beginCatchUp returned
    // none. The play scene is then loaded straight away.
    catchUp = catchUpBoard ? game->beginCatchUp() : nullptr;
    // total() counts logic frames, so the limit in seconds is multiplied by the frames per second.
    // At 10 frames per second, say, a limit of 60 seconds would be 600 frames.
    if (catchUp && catchUp->run().total() < AWAY_SUMMARY_MIN_SECONDS * DemoIdleGame::LOGIC_FRAME_PER_SECOND) {
        // A short absence (the menu and back, say) just goes on, caught up as before.
        while (!catchUp->runFor(CATCH_UP_SLICE)) {
        }
        // Clearing it sends the short case through the same exit as no catch-up at all. No away
        // report is handed over on this path.
        catchUp.reset();
    }
    if (!catchUp) {
        loadScene(DemoPlayScreen::SCENE_NAME);
        return;
    }
    // Nothing is saved until the catch-up is done and its board has been seen: closing the
    // window meanwhile leaves the save and its time as they were.
    catchUpBoard->show(*game->idleGameplayExport().language,
                       catchUp->run().total() / DemoIdleGame::LOGIC_FRAME_PER_SECOND);
}

// Advances a long catch-up by one slice per drawn frame, so the window goes on drawing and the
// progress moves. Escape is handled first and works whether or not a catch-up is running.
void DemoMenuScreen::gameObjectDraw(float) {
    if (input().wasKeyPressed(engine::Key::Escape)) escapePressed();
    if (!catchUp) return;
    const bool done = catchUp->runFor(CATCH_UP_SLICE);
    catchUpBoard->setProgress(catchUp->run().fraction());
    if (!done) return;
    // The report is taken before reset() destroys the run it comes from. After the reset, later
    // frames stop at the check above and do not ask for the play scene again.
    game->pendingAwayReport = catchUp->report();
    catchUp.reset();
    loadScene(DemoPlayScreen::SCENE_NAME);
}

// Beyond the title and the two buttons: the language of the next start. The run keeps its
// language; the choice is written to the save's settings at once, the file's game untouched.
void DemoMenuScreen::showLanguageChoice() {
    IdleGameplayExport& gameplay = game->idleGameplayExport();
    const std::vector<std::string> texts = gameplay.gameDictionary->getMemuScreenTexts(language());
    if (engine::SceneObject* label = uiRoot->find(LANGUAGE_LABEL)) {
        label->requireComponent<engine::Text>().setText(textAt(texts, 3));
    }
    if (engine::SceneObject* hint = uiRoot->find(LANGUAGE_HINT)) {
        hint->requireComponent<engine::Text>().setText(textAt(texts, 4));
        // Hidden at first; chooseLanguage shows it once the choice differs from the language of
        // this run.
        hint->setActive(false);
    }
    // Position i here belongs to LANGUAGE_BUTTONS[i], and markLanguage uses the same order. All
    // three lists have to change together.
    const Language languages[2] = {Language::CN, Language::EN};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* object = uiRoot->find(LANGUAGE_BUTTONS[i]);
        if (!object) continue;
        engine::Button& button = *object->requireComponent<DemoTextButton>().button();
        // Copied into the listener by value, because the array and the loop variable are gone by
        // the time of the click.
        const Language chosen = languages[i];
        button.onClick().addListener([this, chosen] { chooseLanguage(chosen); });
    }
    markLanguage(language());
}

// The language chosen shows as selected: highlighted, marked, and not to be chosen again; the
// other one as an ordinary button.
void DemoMenuScreen::markLanguage(Language selected) {
    const OrderedMap<Language, std::string> names =
        game->idleGameplayExport().gameDictionary->getLanguageShowNameMap();
    const Language languages[2] = {Language::CN, Language::EN};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* object = uiRoot->find(LANGUAGE_BUTTONS[i]);
        if (!object) continue;
        engine::Button& button = *object->requireComponent<DemoTextButton>().button();
        const bool isSelected = languages[i] == selected;
        const std::string* name = names.findValue(languages[i]);
        // A language without an entry in the map gets an empty name, so its button still works but
        // shows no name.
        const std::string shown = name != nullptr ? *name : std::string();
        button.setLabel(isSelected ? SELECTED_MARK + shown : shown);
        engine::ColourStates colours;
        // The selected button is made non-interactable below, so it is drawn in its disabled
        // colour. That is why the highlight is put there and not in the normal colour.
        if (isSelected) colours.disabled = SELECTED_TINT;
        button.setColours(colours);
        button.setInteractable(!isSelected);
    }
}

// Used by the menu's own buttons and by the settings page, so both save the choice and update the
// mark in the same way.
void DemoMenuScreen::chooseLanguage(Language chosen) {
    IdleGameplayExport& gameplay = game->idleGameplayExport();
    gameplay.languageForNextStart = chosen;
    // Comes after languageForNextStart is set, so that the new choice is part of what gets saved.
    game->saveKeepingSaveTime();
    markLanguage(chosen);
    // In a run in English, choosing CN shows the hint and choosing EN again hides it.
    if (engine::SceneObject* hint = uiRoot->find(LANGUAGE_HINT)) hint->setActive(chosen != language());
    game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(),
                         "language for the next start: " + std::string(chosen == Language::CN ? "CN" : "EN"));
}

// Connects the settings page to the game through a set of functions, so the page itself needs to
// know nothing of this screen. The link holds this screen and a pointer to the game's settings, so
// both must live as long as the page uses it.
void DemoMenuScreen::wireSettings() {
    IdleGameplayExport& gameplay = game->idleGameplayExport();
    const Language language = *gameplay.language;
    engine::SceneObject& board = popupRoot->require(SETTINGS_BOARD);
    SettingsPage& page = board.require(SETTINGS_PAGE).requireComponent<SettingsPage>();
    SettingsPage::Link link;
    link.store = &game->playerSettings();
    link.language = language;
    // Evaluated at each call, so the page sees a choice made since it was wired. Until there is
    // one, the language of this run is given.
    link.nextStartLanguage = [this] {
        const IdleGameplayExport& g = game->idleGameplayExport();
        return g.languageForNextStart.value_or(*g.language);
    };
    link.chooseLanguage = [this](Language chosen) { chooseLanguage(chosen); };
    link.originalQuestTexts = [this] { return game->originalQuestTexts(); };
    link.chooseQuestTexts = [this](bool original) { game->setOriginalQuestTexts(original); };
    // The captured board is a reference to the scene object, not to a local variable, so it stays
    // valid after this method returns for as long as the object exists.
    link.openKeys = [&board] { board.require(KEYS_PAGE).requireComponent<KeysPage>().open(); };
    link.openAccess = [&board] { board.require(ACCESS_PAGE).requireComponent<AccessPage>().open(); };
    page.postTemplateInitialization(std::move(link));
    wireKeysAndAccess(language);
    page.sceneObject()
        .require(SettingsPage::RETURN_BUTTON)
        .requireComponent<engine::Button>()
        .onClick()
        .addListener([this] { hideSettings(); });
    if (engine::SceneObject* gear = uiRoot->find(SETTINGS_BUTTON))
        gear->requireComponent<engine::Button>().onClick().addListener([this] { showSettings(); });
    // A damaged settings file is told once a run, on the first menu shown.
    if (engine::SceneObject* notice = uiRoot->find(SETTINGS_NOTICE)) {
        // Asked only when the scene has the label, so a menu without one does not use up the
        // notice.
        const bool tell = game->playerSettings().takeDamageNotice();
        notice->requireComponent<engine::Text>().setText(
            tell ? std::string(panels::SettingsTexts::of(language).damagedNotice) : std::string());
        notice->setActive(tell);
    }
}

void DemoMenuScreen::wireKeysAndAccess(Language language) {
    engine::SceneObject& board = popupRoot->require(SETTINGS_BOARD);
    // Both links get a copy of this function, so leaving either page brings the settings page
    // back.
    auto backToSettings = [&board] { board.require(SETTINGS_PAGE).requireComponent<SettingsPage>().open(); };
    KeysPage::Link keys;
    keys.language = language;
    // The return type is written out because the lambda would otherwise return a copy of the key
    // map instead of the game's own.
    keys.keys = [this]() -> const engine::KeyMap& { return game->keys(); };
    keys.rebind = [this](std::string_view action, engine::Key key) { return game->rebindKey(action, key); };
    keys.resetKeys = [this] { game->resetKeys(); };
    keys.closed = backToSettings;
    board.require(KEYS_PAGE).requireComponent<KeysPage>().postTemplateInitialization(std::move(keys));
    AccessPage::Link access;
    access.language = language;
    access.choices = [this] { return game->accessChoices(); };
    access.choose = [this](const AccessChoices& chosen) { game->setAccessChoices(chosen); };
    access.closed = backToSettings;
    board.require(ACCESS_PAGE).requireComponent<AccessPage>().postTemplateInitialization(std::move(access));
}

// One press closes one layer, the innermost first: the keys or access page, then the settings,
// then the stage board. With none of them open the key does nothing here.
void DemoMenuScreen::escapePressed() {
    engine::SceneObject& settings = popupRoot->require(SETTINGS_BOARD);
    if (settings.activeSelf()) {
        // The keys page closes itself on Escape (or stops waiting for a key).
        if (settings.require(KEYS_PAGE).activeSelf()) return;
        auto& access = settings.require(ACCESS_PAGE).requireComponent<AccessPage>();
        if (access.isOpen()) {
            access.close();
            return;
        }
        hideSettings();
        return;
    }
    if (popupRoot->require(STAGE_BOARD).activeSelf()) hideStageSelectBoard();
}

void DemoMenuScreen::showSettings() {
    engine::SceneObject& board = popupRoot->require(SETTINGS_BOARD);
    // The board is activated before its page is opened, since a page under an inactive parent
    // would not be seen.
    board.setActive(true);
    board.require(SETTINGS_PAGE).requireComponent<SettingsPage>().open();
}

// Reached from the return button and from Escape. The keys and access pages are switched off as
// well, so the next showSettings starts with the settings page alone.
void DemoMenuScreen::hideSettings() {
    engine::SceneObject& board = popupRoot->require(SETTINGS_BOARD);
    board.require(SETTINGS_PAGE).requireComponent<SettingsPage>().close();
    board.require(KEYS_PAGE).setActive(false);
    board.require(ACCESS_PAGE).setActive(false);
    board.setActive(false);
}
