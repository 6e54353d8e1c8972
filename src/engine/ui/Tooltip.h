#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Text;
class UiControl;
class UiRect;

// The name of a control, on the control's own object; a TooltipDisplay in the scene shows it.
class Tooltip : public Clonable<Tooltip> {
public:
    Tooltip() = default;
    explicit Tooltip(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

// Shows the tooltip of the control under the pointer beside it (above it, or below where the screen
// ends): after the mouse rests on it for HOVER_SECONDS, or while a finger holds it for
// LONG_PRESS_SECONDS. A long press that showed a name clicks nothing when the finger lifts: a
// player can read what a button does without doing it; the name stays LINGER_SECONDS after the lift.
// Its object lies on a canvas over everything else (its rectangle stretched over the screen) and
// holds the plate PLATE with the text PLATE/TEXT, which the scene gives their looks.
class TooltipDisplay : public Clonable<TooltipDisplay> {
public:
    static constexpr std::string_view PLATE = "Plate";
    static constexpr std::string_view TEXT = "Plate/Text";
    static constexpr double HOVER_SECONDS = 0.5;
    static constexpr double LONG_PRESS_SECONDS = 0.5;
    static constexpr double LINGER_SECONDS = 1.5;
    static constexpr float GAP = 6.0f;
    static constexpr float PADDING_X = 10.0f;
    static constexpr float PADDING_Y = 5.0f;

    // The texts' size at a scale of 1, and the scale (the player's text size).
    float fontSize = 17.0f;
    float textScale = 1.0f;

    // The control whose name is shown, or nullptr.
    const UiControl* shownFor() const { return shown_; }
    const std::string& shownText() const;

protected:
    void onCreated() override;
    void onFrame(double deltaSeconds) override;

private:
    void show(const UiControl& control, const Tooltip& tooltip);
    void hide();

    UiRect* plate_ = nullptr;
    Text* text_ = nullptr;
    const UiControl* watched_ = nullptr;
    double watchedSince_ = 0.0;
    const UiControl* shown_ = nullptr;
    bool shownByTouch_ = false;
    double liftedAt_ = -1.0;
};

}  // namespace engine
