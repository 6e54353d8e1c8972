#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "enginecore/PlayerSettingsPage.h"
#include "gamelib/context/Language.h"

namespace engine {
class Button;
}  // namespace engine

// The settings page of the main menu and of the system menu: the framework's page (volumes, the
// language of the next start, number display) with the island's rows: camera axis inversion,
// fullscreen, offline progress, the language of the quests' texts, the save's export and import, and
// the keys and access pages.
class SettingsPage : public PlayerSettingsPage {
public:
    // Children of the page's object.
    static constexpr std::array<std::string_view, 2> LANGUAGE_BUTTONS = {"languageRow/languageCN",
                                                                         "languageRow/languageEN"};
    static constexpr std::string_view INVERT_X_BUTTON = "invertXRow/invertXBtn";
    static constexpr std::string_view INVERT_Y_BUTTON = "invertYRow/invertYBtn";
    static constexpr std::string_view FULLSCREEN_BUTTON = "fullscreenRow/fullscreenBtn";
    static constexpr std::string_view OFFLINE_BUTTON = "offlineRow/offlineBtn";
    // The game's language, then the original Chinese.
    static constexpr std::array<std::string_view, 2> QUEST_TEXT_BUTTONS = {
        "questTextsRow/questTextsGame", "questTextsRow/questTextsOriginal"};
    // The rows' captions, in order, each the "label" child of its row.
    static constexpr std::array<std::string_view, 9> ROWS = {"musicRow",      "effectRow",  "languageRow",
                                                             "invertXRow",    "invertYRow", "numbersRow",
                                                             "fullscreenRow", "offlineRow", "questTextsRow"};
    // The row of saves that travel, under the others: export and import.
    static constexpr std::string_view SAVE_ROW = "saveRow";
    static constexpr std::string_view EXPORT_BUTTON = "saveRow/exportBtn";
    static constexpr std::string_view IMPORT_BUTTON = "saveRow/importBtn";
    // The row below them: the keys page and the access page.
    static constexpr std::string_view MORE_ROW = "moreRow";
    static constexpr std::string_view KEYS_BUTTON = "moreRow/keysBtn";
    static constexpr std::string_view ACCESS_BUTTON = "moreRow/accessBtn";

    struct Link {
        PlayerSettingsStore* store = nullptr;
        // The run's language: the page's texts.
        Language language = Language::EN;
        std::function<Language()> nextStartLanguage;
        std::function<void(Language)> chooseLanguage;
        // Make a volume heard at once (the players of the scene); empty where nothing plays.
        std::function<void(float)> musicVolumeChanged;
        std::function<void(float)> effectVolumeChanged;
        // A sample of the effect volume, played when the effect slider is let go.
        std::function<void()> effectSample;
        // "Quest texts": whether the original Chinese ones are chosen, and the choice.
        std::function<bool()> originalQuestTexts;
        std::function<void(bool)> chooseQuestTexts;
        // "Export save" and "Import save"; a button without its action is not shown.
        std::function<void()> exportSave;
        std::function<void()> importSave;
        // The keys page and the access page, opened in the settings page's place; empty: no button.
        std::function<void()> openKeys;
        std::function<void()> openAccess;
    };

    void postTemplateInitialization(Link link);

protected:
    void findOwnElements() override;
    void labelOwnRows() override;
    void attachOwnActions() override;
    void refreshOwn(const PlayerSettings& shown) override;

private:
    void attachMoreRow();
    void labelSaveRow();
    void attachSaveRow();

    Link link;
    engine::Button* invertXBtn = nullptr;
    engine::Button* invertYBtn = nullptr;
    engine::Button* fullscreenBtn = nullptr;
    engine::Button* offlineBtn = nullptr;
    std::vector<engine::Button*> questTextButtons;
    engine::Button* exportBtn = nullptr;
    engine::Button* importBtn = nullptr;
};
