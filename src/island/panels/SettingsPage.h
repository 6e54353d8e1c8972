#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"

class PlayerSettingsStore;

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

// The settings page of the main menu and of the system menu: volumes (heard at once), the language
// of the next start, camera axis inversion, number display, fullscreen, offline progress and the
// language of the quests' texts. Every
// change goes to the settings store at once; the store writes once a drag or a click is over.
class SettingsPage : public engine::Component {
public:
    // Children of the page's object.
    static constexpr std::string_view TITLE = "Title";
    static constexpr std::string_view MUSIC_SLIDER = "musicRow/musicSlider";
    static constexpr std::string_view EFFECT_SLIDER = "effectRow/effectSlider";
    static constexpr std::array<std::string_view, 2> LANGUAGE_BUTTONS = {"languageRow/languageCN",
                                                                         "languageRow/languageEN"};
    static constexpr std::string_view LANGUAGE_HINT = "languageHint";
    static constexpr std::string_view INVERT_X_BUTTON = "invertXRow/invertXBtn";
    static constexpr std::string_view INVERT_Y_BUTTON = "invertYRow/invertYBtn";
    static constexpr std::array<std::string_view, 2> NUMBER_BUTTONS = {"numbersRow/numbersFull",
                                                                       "numbersRow/numbersShort"};
    static constexpr std::string_view FULLSCREEN_BUTTON = "fullscreenRow/fullscreenBtn";
    static constexpr std::string_view OFFLINE_BUTTON = "offlineRow/offlineBtn";
    // The game's language, then the original Chinese.
    static constexpr std::array<std::string_view, 2> QUEST_TEXT_BUTTONS = {
        "questTextsRow/questTextsGame", "questTextsRow/questTextsOriginal"};
    static constexpr std::string_view RETURN_BUTTON = "AudioReturnBtn";
    // The rows' captions, in order, each the "label" child of its row.
    static constexpr std::array<std::string_view, 9> ROWS = {"musicRow",      "effectRow",  "languageRow",
                                                             "invertXRow",    "invertYRow", "numbersRow",
                                                             "fullscreenRow", "offlineRow", "questTextsRow"};
    static constexpr std::string_view ROW_LABEL = "label";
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
        // The keys page and the access page, opened in the settings page's place; empty: no button.
        std::function<void()> openKeys;
        std::function<void()> openAccess;
    };

    void postTemplateInitialization(Link link);
    // Shows the page with the current settings; the return button hides it.
    void open();
    void close();
    // Writes the store's settings into the controls.
    void refresh();

    // Pictures of a switch that is on and off (and of the chosen and the other option of a pair).
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;

protected:
    void onFrame(double deltaSeconds) override;

private:
    void findElements();
    void attachActions();
    void attachMoreRow();
    void setSwitch(engine::Button* button, bool on);
    void setChoice(const std::array<engine::Button*, 2>& buttons, int chosen);

    Link link;
    bool found = false;
    bool attached = false;
    bool effectSliderHeld = false;
    engine::Text* title = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectSlider = nullptr;
    std::array<engine::Button*, 2> languageButtons{};
    engine::Text* languageHint = nullptr;
    engine::Button* invertXBtn = nullptr;
    engine::Button* invertYBtn = nullptr;
    std::array<engine::Button*, 2> numberButtons{};
    engine::Button* fullscreenBtn = nullptr;
    engine::Button* offlineBtn = nullptr;
    std::array<engine::Button*, 2> questTextButtons{};
    engine::Button* returnBtn = nullptr;
};
