/*
 * Drives a running game through its main menu and its play scene and hands control to a caller's
 * callback at each stop. startIn writes the save and settings files and boots the game; tour then
 * runs the menu stops, the entry into stage 1, the play stops and the construction boards. The
 * order matters, because each part starts from the scene, the open boards and the stored amounts
 * that the one before it left. Some panels are reached by clicks through the injector, others are
 * opened directly on their component with made-up values. Each stop goes through shown, which
 * steps the game before it calls the callback.
 */
#include "DemoGameCore/PanelTour.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "DemoGameCore/logic/SaveTransferTexts.h"
#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "DemoGameCore/ui/scene/SaveTransferScene.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/board/BulkToggle.h"
#include "NewUI/board/FactoryController.h"
#include "NewUI/board/ForecastSection.h"
#include "NewUI/board/ForestController.h"
#include "NewUI/board/IdleFieldController.h"
#include "NewUI/board/VerginController.h"
#include "NewUI/quest/QuestManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/offline/AwayTime.h"
#include "gamelib/resource/StorageManager.h"
#include "offline/OfflineCatchUp.h"
#include "panels/EarlierIslandsBoard.h"
#include "panels/SaveTransferBoard.h"
#include "panels/SystemMenuController.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;

// Ends in a slash, so a board's object name is appended directly to make its path.
const std::string POPUPS = MENU + "_popupRoot/";

// The longest amounts of a game: ten digits, and a debt the fines ran up.
constexpr int64_t DEBT = -1'234'567'890;
// Needs 64 bits: it is above 4,294,967,295, the largest unsigned 32-bit value.
constexpr int64_t WOOD_PILE = 9'876'543'210;
constexpr int64_t CARBON_CLOUD = 1'234'567'890;
// Set for the "-rich" round of boards. Coming from exactly DEBT, the change handed to the storage
// is 11,234,567,889.
constexpr int64_t RICHES = 9'999'999'999;
constexpr int64_t LITTLE_CARBON = 15'000;

}  // namespace

// The game is stopped before the files are written and started only after them, so start-up reads
// exactly these files. The language travels in the backup save, the notation and text size in
// settings.json.
void PanelTour::startIn(Language chosen, NumberNotation chosenNotation) {
    language = chosen;
    notation = chosenNotation;
    stop();
    // A damaged save whose backup holds the language: the menu opens on what start-up found.
    std::ofstream(saveFile()) << "truncated {";
    // The null gameplaySave gives the backup a language but no island. enterStageOne relies on
    // that: with a saved island, picking a stage would raise the new-game question instead of
    // starting the stage.
    std::ofstream(saveFolder() / "save.json.bak")
        << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": " << static_cast<int>(language)
        << "}}";
    // Each of these streams is a temporary, closed and flushed at the end of its own statement, so
    // the files are complete on disk before start() runs.
    std::ofstream(saveFolder() / "settings.json")
        << "{\"numberNotation\": \"" << (notation == NumberNotation::SHORT ? "short" : "full")
        << "\", \"textSize\": " << textSizePercent << "}";
    start();
}

// The step comes first so that a click or a change made just before is handled and drawn when the
// callback looks. Callers therefore need no step of their own between an action and its stop.
void PanelTour::shown(const Look& look, const std::string& stop) {
    step();
    look(stop);
}

// Moves the pointer to the middle of the object's rectangle without pressing: a rectangle at x 100
// that is 40 wide is met at x 120. The pointer stays there afterwards, so callers move it away
// before stops that should not show the hover.
void PanelTour::hover(const std::string& path) {
    const engine::ScreenRect r = component<engine::UiRect>(path).screenRect();
    injector->pointerMove({r.x + r.width / 2, r.y + r.height / 2});
    step();
}

// Call startIn first, and again before another tour: the walk expects the menu with the save
// notice open and ends in the play scene.
void PanelTour::tour(const Look& look) {
    menuStops(look);
    enterStageOne();
    playStops(look);
    boardStops(look);
}

// Begins with the notice that the damaged save of startIn raises, and closes it with OK before the
// menu itself is shown. Every board opened here is closed again, because enterStageOne goes on by
// clicking the menu.
void PanelTour::menuStops(const Look& look) {
    shown(look, "save-notice");
    clickUi(POPUPS + DemoMenuScreen::SAVE_NOTICE_BOARD + "/board/" + DemoMenuScreen::BOARD_OK);
    shown(look, "menu");
    clickUi(UI + "settingsBtn");
    shown(look, "menu-settings");
    // The other language for the next start, with its hint, and back.
    const std::string other = language == Language::EN ? "languageRow/languageCN" : "languageRow/languageEN";
    // In English the pair is languageCN, then languageEN; in the other language it is swapped.
    // Clicking the second one takes back the first choice, so the setting ends as it began.
    const std::string same = language == Language::EN ? "languageRow/languageEN" : "languageRow/languageCN";
    clickUi(MENU_PAGE + other);
    shown(look, "menu-settings-next-language");
    clickUi(MENU_PAGE + same);
    clickUi(MENU_PAGE + "AudioReturnBtn");
    clickUi(UI + "buttonNewGame");
    shown(look, "stage-board");
    // Back to the menu page, since enterStageOne opens the stage board again with the same button.
    clickUi(STAGES + "backTextButton");

    // Switched on by hand, because without a saved island no click in this tour brings the
    // question up. It is switched off the same way, so neither of its buttons is used.
    engine::SceneObject& question = object(POPUPS + DemoMenuScreen::NEW_GAME_BOARD);
    question.setActive(true);
    shown(look, "new-game-question");
    question.setActive(false);

    CatchUpBoard& catchUp = component<CatchUpBoard>(POPUPS + CatchUpBoard::NAME);
    // The longest time away and a full bar are set on the board directly; no time is caught up
    // here.
    catchUp.show(language, AwayTime::MAX_AWAY_SECONDS);
    catchUp.setProgress(1.0f);
    shown(look, "catch-up");
    catchUp.sceneObject().setActive(false);

    saveTransferStops(look, POPUPS + SAVE_TRANSFER_OBJECT, "menu-");
    EarlierIslandsBoard& earlier = component<EarlierIslandsBoard>(POPUPS + EARLIER_ISLANDS_OBJECT);
    const EarlierIslandsBoard::Texts texts{
        SaveTransferTexts::earlierIslandsTitle(language), SaveTransferTexts::noEarlierIslands(language),
        SaveTransferTexts::restoreLabel(language), SaveTransferTexts::backLabel(language)};
    // An empty list of rows brings up the text for having no earlier islands.
    earlier.show(texts, {});
    shown(look, "earlier-islands-none");
    // A page of the longest lines: the longest kind, a debt, every achievement; one that cannot be read.
    std::vector<EarlierIslandsBoard::Row> rows;
    const IslandSaveSummary longest{StageId::STAGE_3, DEBT, WOOD_PILE, 85, 20};
    for (const std::string* kind : {&RestorePointKinds::NEW_GAME, &RestorePointKinds::RESTORE,
                                    &RestorePointKinds::IMPORT, &RestorePointKinds::HOURLY}) {
        // The row's action is an empty function: it makes the row one that can be restored, but
        // would do nothing if chosen.
        rows.push_back(
            {SaveTransferTexts::pointLine(language, 4102444799, *kind, longest, 20, notation), [] {}});
    }
    // No summary and no action together make the row for a restore point that cannot be read.
    rows.push_back({SaveTransferTexts::pointLine(language, 4102444799, RestorePointKinds::HOURLY,
                                                 std::nullopt, 20, notation),
                    nullptr});
    // Four readable rows, one unreadable and these three copies make eight, enough for the second
    // page that the click on the next button needs. Pushing back an element of the same vector is
    // allowed by the standard library, even when the vector has to grow.
    for (int i = 0; i < 3; ++i) rows.push_back(rows.front());
    earlier.show(texts, rows);
    shown(look, "earlier-islands");
    clickUi(POPUPS + EARLIER_ISLANDS_OBJECT + "/" + std::string(EarlierIslandsBoard::NEXT_BUTTON));
    shown(look, "earlier-islands-page-2");
    earlier.close();
}

// The board of saves that travel at its longest: a preview of the largest island, the export's message
// with a long path, the longest refusal, and the browser's notice.
void PanelTour::saveTransferStops(const Look& look, const std::string& path, const std::string& prefix) {
    namespace st = SaveTransferTexts;
    // Serves the menu and the play scene alike: the path picks the board, and the prefix keeps the
    // stops apart, as in "menu-import-preview" and "play-import-preview".
    SaveTransferBoard& board = component<SaveTransferBoard>(path);
    const IslandSaveSummary longest{StageId::STAGE_3, DEBT, WOOD_PILE, 85, 20};
    // The confirm action is empty and no button is clicked, so nothing is imported. Each later
    // show call replaces the content of the board while it is still open, and one close at the end
    // is enough.
    board.showQuestion(st::importQuestion(language),
                       st::preview(language, longest, 20, 4102444799, 9999, notation),
                       st::importConfirmLabel(language), st::cancelLabel(language), [] {});
    shown(look, prefix + "import-preview");
    // The two literals join into one path holding the folder "Saved games", so the message is also
    // tried with a space in the path.
    const std::string longPath =
        "/home/a-player-with-a-long-name/Documents/Saved "
        "games/Islands/verdalo-island-20991231T235959Z-12.json";
    board.showMessage(st::exportTitle(language), st::exported(language, longPath, false, true),
                      st::okLabel(language));
    shown(look, prefix + "export-message");
    board.showMessage(st::refusedTitle(language), st::refusal(language, SaveImportProblem::NewerVersion),
                      st::okLabel(language));
    shown(look, prefix + "import-refused");
    board.showQuestion(st::exportTitle(language), st::storageNotice(language), st::exportLabel(language),
                       st::okLabel(language), [] {});
    shown(look, prefix + "storage-notice");
    board.close();
}

// Goes from the menu into stage 1 and prepares the island for all later stops: extra constructions
// for the boards, extreme amounts for the readouts, and some play time behind it.
void PanelTour::enterStageOne() {
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    // A factory of every kind and size, and forests, beside the island.
    int x = 40;
    // The five are placed on row 40 at x 40, 42, 44, 46 and 48, so each has a cell of its own with
    // a gap to the next. They are loaded as saved constructions instead of being built through a
    // board.
    for (const std::string* kind : {&Kind::SMALL_FACTORY, &Kind::MID_FACTORY, &Kind::BIG_FACTORY,
                                    &Kind::SMALL_TREE, &Kind::SMALL_TREE}) {
        context.constructionManager->loadInstance(
            ConstructionSaveData(*kind, 1, 1, 100, GridPosition(x, 40)));
        x += 2;
    }
    StorageManager& storage = *context.storageManager;
    // The storage takes changes, not totals, so each entry is the target minus what is held now.
    // With 500 wood in stock the change is 9,876,542,710 and the stock ends at WOOD_PILE.
    storage.modifyAllResourceNum(
        ResourceAmountMap{{R::COIN, DEBT - storage.getResourceNumOrZero(R::COIN)},
                          {R::WOOD, WOOD_PILE - storage.getResourceNumOrZero(R::WOOD)},
                          {R::CARBON, CARBON_CLOUD - storage.getResourceNumOrZero(R::CARBON)}},
        true);
    // Twelve seconds of play: an autosave, and statistics to chart.
    steps(12 * 30);
    // A quest board left open here would stand in front of the panels that playStops shows next.
    closeAchievementBoards();
}

// The quests the island completed meanwhile, read and closed one by one.
void PanelTour::closeAchievementBoards() {
    // One frame first, so that a board which is due to open is already active when the loop tests
    // it.
    step();
    // Closing one board may bring up the next, hence the loop. The limit of 30 turns a board that
    // will not close into a failed assertion instead of an endless test.
    for (int i = 0; i < 30 && object("Canvas/Quests/AchievementBoard").activeSelf(); ++i)
        clickUi("Canvas/Quests/" + std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH));
    ASSERT_FALSE(object("Canvas/Quests/AchievementBoard").activeSelf());
}

// Walks the panels of the play scene. Each is closed or left before the next is opened, so that
// one does not cover the other or take its clicks.
void PanelTour::playStops(const Look& look) {
    shown(look, "play");
    for (const auto& [path, stop] :
         {std::pair{"Canvas/StatusBars/CarbonBar", "readout-carbon"},
          std::pair{"Canvas/StatusBars/GovernmentBar", "readout-government"},
          std::pair{"Canvas/StatusBars/EnvironmentalBar", "readout-organization"},
          std::pair{"Canvas/Stock/Money", "readout-coins"}, std::pair{"Canvas/Stock/Wood", "readout-wood"}}) {
        hover(path);
        shown(look, stop);
    }
    // Takes the pointer off the last readout, which would otherwise still be hovered in the
    // following stops.
    injector->pointerMove({512, 400});
    step();

    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    // Both notices and the save message are raised by hand, so they appear together in one frame
    // without waiting for the island to cause them.
    context.eventManager->notifyNotification(GovernmentProficiencyComponent::PUNISH_TEXT);
    context.eventManager->notifyNotification(std::string(OrganizationProficiencyComponent::CLOSE_TEXT) +
                                             "(12,34)");
    SystemMenuController& menu = component<SystemMenuController>("Canvas/SystemMenu");
    menu.printOnSave(true);
    shown(look, "notices");
    menu.printOnSave(false, false);
    shown(look, "notices-save-failed");

    saveTransferStops(look, "Canvas/" + std::string(SAVE_TRANSFER_OBJECT), "play-");
    // The order follows the menu's own path: pause opens it, settings is reached from it and
    // returns to it, and continue leaves it before the sound board is opened.
    clickUi("Canvas/SystemMenu/PauseBtn");
    shown(look, "system-menu");
    clickUi("Canvas/SystemMenu/ingameMenu/SettingBtn");
    shown(look, "play-settings");
    clickUi("Canvas/SystemMenu/SettingsPage/AudioReturnBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/continueBtn");
    clickUi("Canvas/AudioPanel/audioSetBtn");
    shown(look, "sound-board");
    clickUi("Canvas/AudioPanel/settingBoard/returnBtn");

    StatisticsBoard& statistics = component<StatisticsBoard>("Canvas/" + std::string(StatisticsBoard::NAME));
    statistics.open();
    // Just over one second of play, at the 30 steps a second that enterStageOne counts with.
    steps(31);
    shown(look, "statistics");
    statistics.close();

    AchievementManager& achievements = *context.achievementManager;
    const AchievementInfoPackage package = achievements.getAchievementInfoPackage();
    // The report is filled in by hand for the board alone; the storage is not touched.
    AwayReport report;
    report.seconds = AwayTime::MAX_AWAY_SECONDS;
    report.capped = true;
    report.resourceChanges = {{R::COIN, DEBT}, {R::WOOD, WOOD_PILE}, {R::CARBON, CARBON_CLOUD}};
    report.actors = ActorTally{8'640, 8'640'000, 8'640, 259'200'000, 2'541};
    // Ids and names are pushed in the same pass, so the same index in both lists means the same
    // achievement. The names are taken in the tour's language.
    for (const AbstractAchievement* a : package.allAchievementList) {
        report.unlockedAchievements.push_back(a->id);
        report.unlockedAchievementNames.push_back(AchievementTexts::shown(*a, language).name);
    }
    AwayBoard& away = component<AwayBoard>("Canvas/" + std::string(AwayBoard::NAME));
    away.show(report, language, notation, [] {});
    shown(look, "away");
    clickUi("Canvas/" + std::string(AwayBoard::NAME) + "/" + AwayBoard::OK_BUTTON);

    // Every quest as the current one, and on the board that its unlock opens.
    NewUI::QuestManager& quests = component<NewUI::QuestManager>("Canvas/Quests");
    // The id is marked as unlocked only after both stops, so the next pass's updateQuest can move
    // on to the following quest. Marking it earlier would skip the quest before it was shown.
    for (const AbstractAchievement* a : package.allAchievementList) {
        quests.updateQuest();
        shown(look, "quest-" + a->id);
        quests.showAchievementMaskBoard(*a);
        shown(look, "achievement-" + a->id);
        clickUi("Canvas/Quests/" + std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH));
        achievements.unlockedAchievementIds.insert(a->id);
    }
    // Empties the whole set, including what the island had earned by itself before the loop. The
    // quest display is refreshed afterwards to match.
    achievements.unlockedAchievementIds.clear();
    quests.updateQuest();
    quests.openQuestList();
    shown(look, "quest-list");
    quests.closeQuestList();

    clickUi("Canvas/Tutorial/TutorialButton");
    // Each click on the middle of the board leads to the next page. The rectangle is read again
    // every time, so a board that changes place or size between pages is still hit.
    for (int page = 0; page < 6; ++page) {
        shown(look, "tutorial-" + std::to_string(page));
        const engine::ScreenRect r =
            component<engine::UiRect>("Canvas/Tutorial/RangeBoard/Board").screenRect();
        injector->click({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    clickUi("Canvas/Team/TeamButton");
    shown(look, "team");
    clickUi("Canvas/Team/TeamBoard/ReturnButton");
}

// Shows the boards in several rounds under different means: in debt, with RICHES, at the
// factories' top level, with the forecast controls in use, and at last without coins. The suffix
// of a stop tells the rounds apart.
void PanelTour::boardStops(const Look& look) {
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    BoardManager& boards = component<BoardManager>("Canvas/ConstructionBoards");
    // Every kind's board once, resting; `atBoard` then makes its stops, by default one.
    using AtBoard = std::function<void(int boardId, const std::string& stop)>;
    // Takes the first construction of each kind that the map yields and skips later ones of that
    // kind. Frames run while the map is being walked, so a stop must not add or remove a
    // construction.
    auto showEach = [&](const std::string& suffix, const AtBoard& atBoard) {
        std::vector<std::string> seen;
        for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
            const std::string& kind = construction->prototypeId();
            // An id of zero or less means that the kind has no board. Past this line the id is
            // positive, which the "-plan" round relies on when it uses it as an index.
            if (BoardManager::boardIdOf(kind) <= 0) continue;
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            boards.CallBoard(construction, false);
            // Waits until the board has finished moving in, so the stop shows it at rest; after
            // 120 frames it goes on regardless.
            for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
            // Keeps what follows the '@': "ENUM_CSTR@DIRT" with the suffix "-rich" gives
            // "board-DIRT-rich". Without an '@', npos + 1 wraps to 0 and the whole name is kept.
            const std::string stop = "board-" + kind.substr(kind.find('@') + 1) + suffix;
            if (atBoard) {
                atBoard(BoardManager::boardIdOf(kind), stop);
            } else {
                shown(look, stop);
            }
        }
    };
    showEach("", nullptr);
    StorageManager& storage = *context.storageManager;
    storage.modifyAllResourceNum(ResourceAmountMap{{R::COIN, RICHES - storage.getResourceNumOrZero(R::COIN)}},
                                 true);
    boards.CloseBoard();
    // Lets the game logic see the new amount at once, so that quests completed by it open their
    // boards now and are closed before the next round.
    game().idleGameplayExport().onLogicFrame();
    closeAchievementBoards();
    showEach("-rich", nullptr);
    // Factories at their top level, with and without a next size.
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        if (construction->prototypeId() != Kind::MID_FACTORY &&
            construction->prototypeId() != Kind::BIG_FACTORY)
            continue;
        // Sets both levels directly, without an upgrade. They stay at 5, so the later rounds also
        // show these factories at their top level.
        construction->saveData.level = construction->saveData.workingLevel = 5;
        boards.CallBoard(construction, false);
        for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
        shown(look,
              "board-top-" + construction->prototypeId().substr(construction->prototypeId().find('@') + 1));
    }
    boards.CloseBoard();

    // Planning ahead: the forecast over the hour with the bulk toggle at Max, and each action button
    // in turn under the pointer, so the forecast shows it beside "as is" and the button its count.
    const std::string panel = "Canvas/ConstructionBoards/";
    // Names the buttons to hover for each board; a board that is not listed gets only its "-hour"
    // stop.
    const std::map<int, std::vector<std::string_view>> actions = {
        {BoardManager::FOREST_BOARD, {NewUI::ForestController::CUT_BTN_NAME}},
        {BoardManager::FACTORY_BOARD,
         {NewUI::FactoryController::UPDATE_BTN_NAME, NewUI::FactoryController::TRANSFER_BTN_NAME,
          NewUI::FactoryController::DESTROY_BTN_NAME}},
        {BoardManager::IDLE_FIELD_BOARD,
         {NewUI::IdleFieldController::FOREST_BTN_NAME, NewUI::IdleFieldController::FACTORY_BTN_NAME}},
        {BoardManager::VERGIN_BOARD, {NewUI::VerginController::CLEAN_BTN_NAME}}};
    showEach("-plan", [&](int boardId, const std::string& stop) {
        const std::string board =
            panel + std::string(BoardManager::BOARD_NAMES[static_cast<std::size_t>(boardId)]);
        const std::string section = board + "/" + std::string(NewUI::ForecastSection::NAME) + "/";
        clickUi(section + std::string(NewUI::ForecastSection::HOUR_NAME));
        // Not every board has a bulk toggle, so it is looked up first and clicked only where it
        // exists.
        if (object(board).find(NewUI::BulkToggle::NAME) != nullptr)
            clickUi(board + "/" + std::string(NewUI::BulkToggle::NAME) + "/" +
                    std::string(NewUI::BulkToggle::BUTTON_NAMES[2]));
        // The refresh that hands the forecasts in, and the one that shows them.
        steps(3);
        shown(look, stop + "-hour");
        const auto found = actions.find(boardId);
        if (found == actions.end()) return;
        for (const std::string_view name : found->second) {
            const std::string button = board + "/" + std::string(name);
            // A button hidden in the island's present state gets no stop.
            if (!object(button).activeInHierarchy()) continue;
            // Hovering is enough to bring up the forecast. A click could cut, build or destroy
            // something and change the map that showEach is walking.
            hover(button);
            steps(3);
            shown(look, stop + "-" + std::string(name));
        }
        // Moves off the last action, so its forecast is not carried into the next board's "-hour"
        // stop.
        injector->pointerMove({512, 400});
        step();
    });
    boards.CloseBoard();

    // Short of coins with little carbon, which the government rewards: a grey button says when the
    // island will have paid for it.
    storage.modifyAllResourceNum(
        ResourceAmountMap{{R::COIN, -storage.getResourceNumOrZero(R::COIN)},
                          {R::CARBON, LITTLE_CARBON - storage.getResourceNumOrZero(R::CARBON)}},
        true);
    // As after the riches, the logic runs once on the new amounts and any quest boards it raises
    // are closed before the round starts.
    game().idleGameplayExport().onLogicFrame();
    closeAchievementBoards();
    showEach("-ready", nullptr);
    boards.CloseBoard();
}
