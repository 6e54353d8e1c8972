#include "DemoGameCore/PanelTour.h"

#include <fstream>

#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "DemoGameCore/ui/offline/AwayBoard.h"
#include "DemoGameCore/ui/offline/CatchUpBoard.h"
#include "DemoGameCore/ui/offline/StatisticsBoard.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/quest/QuestManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"
#include "offline/AwayTime.h"
#include "offline/OfflineCatchUp.h"
#include "panels/SystemMenuController.h"

namespace {

using Kind = ConstructionPrototypeId;
using R = ResourceType;

const std::string POPUPS = MENU + "_popupRoot/";
const std::string MENU_PAGE = POPUPS + "settingsBoard/SettingsPage/";

// The longest amounts of a game: ten digits, and a debt the fines ran up.
constexpr int64_t DEBT = -1'234'567'890;
constexpr int64_t WOOD_PILE = 9'876'543'210;
constexpr int64_t CARBON_CLOUD = 1'234'567'890;
constexpr int64_t RICHES = 9'999'999'999;

}  // namespace

void PanelTour::startIn(Language chosen, NumberNotation chosenNotation) {
    language = chosen;
    notation = chosenNotation;
    stop();
    // A damaged save whose backup holds the language: the menu opens on what start-up found.
    std::ofstream(saveFile()) << "truncated {";
    std::ofstream(saveFolder() / "save.json.bak")
        << "{\"gameplaySave\": null, \"systemSettingSaveData\": {\"language\": " << static_cast<int>(language)
        << "}}";
    std::ofstream(saveFolder() / "settings.json")
        << "{\"numberNotation\": \"" << (notation == NumberNotation::SHORT ? "short" : "full")
        << "\", \"textSize\": " << textSizePercent << "}";
    start();
}

void PanelTour::shown(const Look& look, const std::string& stop) {
    step();
    look(stop);
}

void PanelTour::hover(const std::string& path) {
    const engine::ScreenRect r = component<engine::UiRect>(path).screenRect();
    injector->pointerMove({r.x + r.width / 2, r.y + r.height / 2});
    step();
}

void PanelTour::tour(const Look& look) {
    menuStops(look);
    enterStageOne();
    playStops(look);
    boardStops(look);
}

void PanelTour::menuStops(const Look& look) {
    shown(look, "save-notice");
    clickUi(POPUPS + DemoMenuScreen::SAVE_NOTICE_BOARD + "/board/" + DemoMenuScreen::BOARD_OK);
    shown(look, "menu");
    clickUi(UI + "settingsBtn");
    shown(look, "menu-settings");
    // The other language for the next start, with its hint, and back.
    const std::string other = language == Language::EN ? "languageRow/languageCN" : "languageRow/languageEN";
    const std::string same = language == Language::EN ? "languageRow/languageEN" : "languageRow/languageCN";
    clickUi(MENU_PAGE + other);
    shown(look, "menu-settings-next-language");
    clickUi(MENU_PAGE + same);
    clickUi(MENU_PAGE + "AudioReturnBtn");
    clickUi(UI + "buttonNewGame");
    shown(look, "stage-board");
    clickUi(STAGES + "backTextButton");

    engine::SceneObject& question = object(POPUPS + DemoMenuScreen::NEW_GAME_BOARD);
    question.setActive(true);
    shown(look, "new-game-question");
    question.setActive(false);

    CatchUpBoard& catchUp = component<CatchUpBoard>(POPUPS + CatchUpBoard::NAME);
    catchUp.show(language, AwayTime::MAX_AWAY_SECONDS);
    catchUp.setProgress(1.0f);
    shown(look, "catch-up");
    catchUp.sceneObject().setActive(false);
}

void PanelTour::enterStageOne() {
    clickUi(UI + "buttonNewGame");
    clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
    step();
    ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    // A factory of every kind and size, and forests, beside the island.
    int x = 40;
    for (const std::string* kind : {&Kind::SMALL_FACTORY, &Kind::MID_FACTORY, &Kind::BIG_FACTORY,
                                    &Kind::SMALL_TREE, &Kind::SMALL_TREE}) {
        context.constructionManager->loadInstance(
            ConstructionSaveData(*kind, 1, 1, 100, GridPosition(x, 40)));
        x += 2;
    }
    StorageManager& storage = *context.storageManager;
    storage.modifyAllResourceNum(
        ResourceAmountMap{{R::COIN, DEBT - storage.getResourceNumOrZero(R::COIN)},
                          {R::WOOD, WOOD_PILE - storage.getResourceNumOrZero(R::WOOD)},
                          {R::CARBON, CARBON_CLOUD - storage.getResourceNumOrZero(R::CARBON)}},
        true);
    // Twelve seconds of play: an autosave, and statistics to chart.
    steps(12 * 30);
    closeAchievementBoards();
}

// The quests the island completed meanwhile, read and closed one by one.
void PanelTour::closeAchievementBoards() {
    step();
    for (int i = 0; i < 30 && object("Canvas/Quests/AchievementBoard").activeSelf(); ++i)
        clickUi("Canvas/Quests/" + std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH));
    ASSERT_FALSE(object("Canvas/Quests/AchievementBoard").activeSelf());
}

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
    injector->pointerMove({512, 400});
    step();

    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    context.eventManager->notifyNotification(GovernmentProficiencyComponent::PUNISH_TEXT);
    context.eventManager->notifyNotification(std::string(OrganizationProficiencyComponent::CLOSE_TEXT) +
                                             "(12,34)");
    SystemMenuController& menu = component<SystemMenuController>("Canvas/SystemMenu");
    menu.printOnSave(true);
    shown(look, "notices");
    menu.printOnSave(false, false);
    shown(look, "notices-save-failed");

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
    steps(31);
    shown(look, "statistics");
    statistics.close();

    AchievementManager& achievements = *context.achievementManager;
    const AchievementInfoPackage package = achievements.getAchievementInfoPackage();
    AwayReport report;
    report.seconds = AwayTime::MAX_AWAY_SECONDS;
    report.capped = true;
    report.resourceChanges = {{R::COIN, DEBT}, {R::WOOD, WOOD_PILE}, {R::CARBON, CARBON_CLOUD}};
    report.actors = ActorTally{8'640, 8'640'000, 8'640, 259'200'000, 2'541};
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
    for (const AbstractAchievement* a : package.allAchievementList) {
        quests.updateQuest();
        shown(look, "quest-" + a->id);
        quests.showAchievementMaskBoard(*a);
        shown(look, "achievement-" + a->id);
        clickUi("Canvas/Quests/" + std::string(NewUI::QuestManager::MENU_CLOSE_BUTTON_PATH));
        achievements.unlockedAchievementIds.insert(a->id);
    }
    achievements.unlockedAchievementIds.clear();
    quests.updateQuest();
    quests.openQuestList();
    shown(look, "quest-list");
    quests.closeQuestList();

    clickUi("Canvas/Tutorial/TutorialButton");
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

void PanelTour::boardStops(const Look& look) {
    IdleGameplayContext& context = *game().idleGameplayExport().gameplayContext;
    BoardManager& boards = component<BoardManager>("Canvas/ConstructionBoards");
    auto showEach = [&](const std::string& suffix) {
        std::vector<std::string> seen;
        for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
            const std::string& kind = construction->prototypeId();
            if (BoardManager::boardIdOf(kind) <= 0) continue;
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            boards.CallBoard(construction, false);
            for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
            shown(look, "board-" + kind.substr(kind.find('@') + 1) + suffix);
        }
    };
    showEach("");
    StorageManager& storage = *context.storageManager;
    storage.modifyAllResourceNum(ResourceAmountMap{{R::COIN, RICHES - storage.getResourceNumOrZero(R::COIN)}},
                                 true);
    boards.CloseBoard();
    game().idleGameplayExport().onLogicFrame();
    closeAchievementBoards();
    showEach("-rich");
    // Factories at their top level, with and without a next size.
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        if (construction->prototypeId() != Kind::MID_FACTORY &&
            construction->prototypeId() != Kind::BIG_FACTORY)
            continue;
        construction->saveData.level = construction->saveData.workingLevel = 5;
        boards.CallBoard(construction, false);
        for (int i = 0; i < 120 && boards.isRoutineRunning(BoardManager::APPEAR_MOVE); ++i) step();
        shown(look,
              "board-top-" + construction->prototypeId().substr(construction->prototypeId().find('@') + 1));
    }
    boards.CloseBoard();
}
