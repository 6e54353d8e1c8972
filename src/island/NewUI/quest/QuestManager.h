#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "Map/MapInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/save/PlayerSettings.h"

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
    // Unlocks waiting for the board.
    std::size_t waitingCount() const { return waiting.size(); }

    AchievementManager* achievementManager = nullptr;
    Map::IEffectPlayer* effectPlayer = nullptr;
    // The number display of the award; full digits without settings.
    const PlayerSettings* settings = nullptr;
    Language language = Language::EN;

    // Scene values.
    engine::Text* questName = nullptr;
    engine::Text* questNum = nullptr;
    engine::Text* description = nullptr;
    engine::SceneObject* maskBoard = nullptr;
    engine::SceneObject* ingamemenu = nullptr;
    engine::Button* menuCloseBtn = nullptr;
    engine::SceneObject* scollQuestBoardParent = nullptr;
    engine::ScrollView* scollView = nullptr;
    engine::Button* viewBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    std::string questNumPrefix = "Quests ";
    std::string allDoneName = "All quests completed";
    std::string doneMark = "Done";
    std::string lockedMark = "";
    engine::Colour doneColour{0.31f, 0.62f, 0.25f, 1.0f};

protected:
    void onCreated() override;
    void onFirstFrame() override;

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

    std::deque<Shown> waiting;
};

}  // namespace NewUI
