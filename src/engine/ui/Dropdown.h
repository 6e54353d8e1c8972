#pragma once

#include <string>
#include <vector>

#include "engine/text/RenderedText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Text;

// A drop-down list: it shows the chosen option in its caption text; a click opens the list of options
// below it (above it when there is no room), drawn over everything else; a click on an option chooses it
// and closes the list, a click anywhere else closes it. Choosing another option runs the value-changed
// actions with its index, as does setValue from code; setValueWithoutNotify does not.
class Dropdown : public Clonable<Dropdown, Selectable> {
public:
    Dropdown() = default;
    explicit Dropdown(std::vector<std::string> options, int value = 0);

    const std::vector<std::string>& options() const { return options_; }
    // The chosen index stays within the new options (without running the actions).
    void setOptions(std::vector<std::string> options);
    // The chosen index, -1 without options.
    int value() const { return value_; }
    void setValue(int index);
    void setValueWithoutNotify(int index);
    UiEvent<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return caption_; }
    void setCaptionText(Text* caption);

    bool isOpen() const { return open_; }
    void show();
    void hide();

    // The list's look; a row height of 0 takes the drop-down's own height.
    Colour listColour() const { return listColour_; }
    void setListColour(Colour colour) { listColour_ = colour; }
    Colour highlightColour() const { return highlightColour_; }
    void setHighlightColour(Colour colour) { highlightColour_ = colour; }
    Colour optionTextColour() const { return optionTextColour_; }
    void setOptionTextColour(Colour colour) { optionTextColour_ = colour; }
    float rowHeight() const { return rowHeight_; }
    void setRowHeight(float height) { rowHeight_ = height; }

    // The screen rectangle of option i in the open list.
    ScreenRect optionRect(int index) const;

    bool takesFocus() const override { return true; }

protected:
    void onCloned(const CloneMap& map) override;
    void onUiClick(const UiPointerEvent& event) override;
    void onUiBlur() override;
    void prepareUi(RenderContext& context, const UiFrame& frame) override;
    bool popupContains(Vec2 screenPoint) const override;
    void preparePopup(RenderContext& context) override;
    void drawPopup(RenderContext& context) const override;

private:
    int clampIndex(int index) const;
    void showCaption();
    int optionAt(Vec2 point) const;

    std::vector<std::string> options_;
    int value_ = -1;
    Text* caption_ = nullptr;
    bool open_ = false;
    Colour listColour_ = Colour::white();
    Colour highlightColour_{0.8f, 0.85f, 1.0f, 1.0f};
    Colour optionTextColour_ = Colour::black();
    float rowHeight_ = 0.0f;
    // Render caches of the open list.
    std::vector<RenderedText> optionTexts_;
    UiFrame popupFrame_;
    UiEvent<int> onValueChanged_;
};

}  // namespace engine
