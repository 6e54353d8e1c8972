#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/GameLanguages.h"
#include "gamelib/save/PlayerSettings.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

// The texts of the framework's rows of a settings page, in the run's language.
struct PlayerSettingsPageTexts {
    std::string title;
    std::string music;
    std::string effects;
    std::string language;
    std::string languageHint;
    std::string numbers;
    std::string fullNumbers;
    std::string shortNumbers;
    std::string on;
    std::string off;
    std::string back;

    // The framework's own, English and Chinese (any other language reads the English ones).
    static const PlayerSettingsPageTexts& of(Language language);
};

// A settings page: the volumes (heard at once), the language of the next start among the game's
// languages and the number notation, with a return button; a game adds rows of its own by deriving
// (the hooks below). Every change goes to the settings store at once; the store writes once a drag or
// a click is over.
class PlayerSettingsPage : public engine::Component {
public:
    // Children of the page's object.
    static constexpr std::string_view TITLE = "Title";
    static constexpr std::string_view MUSIC_ROW = "musicRow";
    static constexpr std::string_view EFFECT_ROW = "effectRow";
    static constexpr std::string_view LANGUAGE_ROW = "languageRow";
    static constexpr std::string_view NUMBERS_ROW = "numbersRow";
    static constexpr std::string_view MUSIC_SLIDER = "musicRow/musicSlider";
    static constexpr std::string_view EFFECT_SLIDER = "effectRow/effectSlider";
    // A language's button is "language" and its code, in the language row.
    static constexpr std::string_view LANGUAGE_BUTTON_PREFIX = "language";
    static constexpr std::string_view LANGUAGE_HINT = "languageHint";
    static constexpr std::array<std::string_view, 2> NUMBER_BUTTONS = {"numbersRow/numbersFull",
                                                                       "numbersRow/numbersShort"};
    static constexpr std::string_view RETURN_BUTTON = "AudioReturnBtn";
    // Each row's caption.
    static constexpr std::string_view ROW_LABEL = "label";

    // The path of a language's button.
    static std::string languageButton(const LanguageEntry& language);

    struct Link {
        PlayerSettingsStore* store = nullptr;
        // The languages listed (one: no choice is offered but its button) and the run's language.
        GameLanguages languages = GameLanguages::chineseAndEnglish();
        Language language = Language::EN;
        PlayerSettingsPageTexts texts = PlayerSettingsPageTexts::of(Language::EN);
        std::function<Language()> nextStartLanguage;
        std::function<void(Language)> chooseLanguage;
        // Make a volume heard at once (the players of the scene); empty where nothing plays.
        std::function<void(float)> musicVolumeChanged;
        std::function<void(float)> effectVolumeChanged;
        // A sample of the effect volume, played when the effect slider is let go.
        std::function<void()> effectSample;
    };

    void postTemplateInitialization(Link link);
    // Shows the page with the current settings; the return button hides it.
    void open();
    void close();
    // Writes the store's settings into the controls.
    void refresh();

    // Pictures of a switch that is on and off (and of the chosen and the other option of a choice).
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;
    // Where both are one picture: the colour that the other options and an off switch are drawn in.
    std::optional<engine::Colour> offColour;

protected:
    void onFrame(double deltaSeconds) override;

    // A game's rows: found once, labelled and given their actions at set-up, shown at every refresh.
    virtual void findOwnElements() {}
    virtual void labelOwnRows() {}
    virtual void attachOwnActions() {}
    virtual void refreshOwn(const PlayerSettings& /*shown*/) {}

    const Link& baseLink() const { return link; }
    // Edits the store's settings, then shows them.
    void edit(const std::function<void(PlayerSettings&)>& change);
    void setSwitch(engine::Button* button, bool on);
    void setChoice(const std::vector<engine::Button*>& buttons, std::size_t chosen);
    void setRowLabel(std::string_view row, const std::string& text);

private:
    void show(engine::Button* button, bool chosen);
    void findElements();
    void attachActions();

    Link link;
    bool found = false;
    bool attached = false;
    bool effectSliderHeld = false;
    engine::Text* title = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectSlider = nullptr;
    std::vector<engine::Button*> languageButtons;
    engine::Text* languageHint = nullptr;
    std::vector<engine::Button*> numberButtons;
    engine::Button* returnBtn = nullptr;
};
