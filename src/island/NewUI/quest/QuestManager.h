#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "DemoGameCore/logic/QuestProgress.h"
#include "Map/MapInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/save/PlayerSettings.h"
#include "panels/TextFit.h"

class AchievementManager;

namespace engine {
class Button;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine

namespace NewUI {

// The current quest (the first achievement still locked) with the count of unlocked ones, the board
// that opens when an achievement unlocks, and the scrollable list of every quest. Unlocks that come
// while the board is open wait in order and show one after another as the player closes it; the
// quest and its count move on at once.
class QuestManager : public engine::Component, public IAchievementUnlockCallback {
public:
    static constexpr std::string_view QUEST_NAME_PATH = "QuestPanel/QuestName";
    static constexpr std::string_view QUEST_NUM_PATH = "QuestPanel/QuestNum";
    static constexpr std::string_view DESCRIPTION_PATH = "QuestPanel/Description";
    // How far the current quest's count is ("Progress 1/3"); optional in the scene.
    static constexpr std::string_view PROGRESS_PATH = "QuestPanel/Progress";
    static constexpr std::string_view VIEW_BUTTON_PATH = "QuestPanel/ViewButton";
    static constexpr std::string_view MASK_BOARD_PATH = "MaskBoard";
    static constexpr std::string_view INGAME_MENU_PATH = "AchievementBoard";
    static constexpr std::string_view MENU_CLOSE_BUTTON_PATH = "AchievementBoard/CloseButton";
    static constexpr std::string_view SCROLL_PARENT_PATH = "QuestListBoard";
    static constexpr std::string_view SCROLL_VIEW_PATH = "QuestListBoard/Panel/ScrollView";
    static constexpr std::string_view CLOSE_BUTTON_PATH = "QuestListBoard/Panel/CloseButton";
    // Under the scroll view's content: the row copied once per quest, and the names in a row.
    static constexpr std::string_view ROW_TEMPLATE_NAME = "RowTemplate";
    static constexpr std::string_view ROW_NAME = "Name";
    static constexpr std::string_view ROW_DESCRIPTION = "Description";
    static constexpr std::string_view ROW_DONE = "Done";
    static constexpr int UNLOCK_EFFECT = 21;
    static constexpr float ROW_HEIGHT = 72.0f;

    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& parent) {
        achievementManager = parent.game->idleGameplayExport().gameplayContext->achievementManager.get();
        effectPlayer = parent.audioManager;
        if constexpr (requires { parent.game->playerSettings().current(); }) {
            settings = &parent.game->playerSettings().current();
        }
        if constexpr (requires { parent.game->questTextLanguage(); }) {
            questTextLanguage = [game = parent.game] { return game->questTextLanguage(); };
        }
        updateQuest();
    }

    void updateQuest();
    void showAchievementMaskBoard(const AbstractAchievement& prototype) override;
    void hideAchievementMaskBoard() override {}
    // Fills the list with every quest in presentation order and shows it.
    void openQuestList();
    void closeQuestList();

    // The award line of an achievement ("Reward: +500 coins"); empty without an award.
    std::string awardLine(const AbstractAchievement& achievement) const;
    // "1/3": the count an achievement has reached and the count it asks for; empty for one that asks
    // for no single count.
    std::string progressText(const AbstractAchievement& achievement) const;
    // The language of the quests' texts: the player's choice, else the run's.
    Language textLanguage() const { return questTextLanguage ? questTextLanguage() : language; }
    // Unlocks waiting for the board.
    std::size_t waitingCount() const { return waiting.size(); }

    AchievementManager* achievementManager = nullptr;
    Map::IEffectPlayer* effectPlayer = nullptr;
    // The number display of the award; full digits without settings.
    const PlayerSettings* settings = nullptr;
    Language language = Language::EN;
    // The player's choice of the quests' texts (the game's language or the original Chinese).
    std::function<Language()> questTextLanguage;

    // Scene values.
    engine::Text* questName = nullptr;
    engine::Text* questNum = nullptr;
    engine::Text* description = nullptr;
    engine::Text* progress = nullptr;
    engine::SceneObject* maskBoard = nullptr;
    engine::SceneObject* ingamemenu = nullptr;
    engine::Button* menuCloseBtn = nullptr;
    engine::SceneObject* scollQuestBoardParent = nullptr;
    engine::ScrollView* scollView = nullptr;
    engine::Button* viewBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    std::string questNumPrefix = "Quests ";
    std::string progressPrefix = "Progress ";
    std::string allDoneName = "All quests completed";
    std::string doneMark = "Done";
    std::string lockedMark = "";
    engine::Colour doneColour{0.31f, 0.62f, 0.25f, 1.0f};
    engine::Colour lockedColour{0.29f, 0.21f, 0.15f, 1.0f};

protected:
    void onCreated() override;
    void onFirstFrame() override;
    // Follows the current quest's count, and a change of the texts' language.
    void onFrame(double deltaSeconds) override;

private:
    struct Shown {
        std::string name;
        std::string description;
        std::string congratulation;
        std::string award;
    };
    void present(const Shown& shown);
    void closeAchievementBoard();
    void fillQuestList();
    void showProgress(bool always);

    std::deque<Shown> waiting;
    Language shownTextLanguage = Language::EN;
    // The first quest still locked, as the last update found it; none when all are done.
    const AbstractAchievement* currentQuest = nullptr;
    std::optional<QuestProgress> shownProgress;
    // The current quest's texts keep to their lines.
    panels::FittedText fittedName;
    panels::FittedText fittedDescription;
    panels::FittedText fittedProgress;
    // The rows' mark as authored; a long count is drawn smaller.
    float markFontSize = 0.0f;
    NumberNotation shownNotation = NumberNotation::FULL;
};

}  // namespace NewUI
