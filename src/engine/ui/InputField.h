#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

enum class InputContent : std::uint8_t {
    Standard,
    // Digits, with one leading minus sign.
    IntegerNumber,
    // Digits and one decimal point, with one leading minus sign.
    DecimalNumber,
};

// A single-line editable text. A press on it gives it the keyboard focus (and starts the platform's text
// input, which shows a phone's keyboard); a press elsewhere, Return, Tab or Escape ends the edit. While
// focused it takes the typed text (filtered by its content type, line breaks dropped, up to its character
// limit) and the keys Backspace, Delete, Left, Right, Home and End at a caret that it draws. Its text is
// shown by its text component (a child, set with setTextComponent), or by its placeholder while empty.
class InputField : public Clonable<InputField, Selectable> {
public:
    InputField() = default;
    explicit InputField(InputContent content) : content_(content) {}

    const std::string& text() const { return text_; }
    // Runs the value-changed actions when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    InputContent contentType() const { return content_; }
    void setContentType(InputContent content) { content_ = content; }
    // Code points at most; 0 is no limit.
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit) { limit_ = limit; }

    Text* textComponent() const { return textComponent_; }
    void setTextComponent(Text* text);
    Text* placeholder() const { return placeholder_; }
    void setPlaceholder(Text* text);

    bool isFocused() const { return focused_; }
    // Byte offset of the caret in the text.
    std::size_t caret() const { return caret_; }

    // After each change of the text by the player (and by setText).
    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    // When an edit ends, with the text.
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool takesFocus() const override { return true; }

protected:
    void onCloned(const CloneMap& map) override;
    void onUiFocus() override;
    void onUiBlur() override;
    void onUiKeyboard(const Input& input) override;
    void prepareUi(RenderContext& context, const UiFrame& frame) override;
    void drawUi(RenderContext& context, const UiFrame& frame) const override;

private:
    void showText();
    void changed();
    // The typed text that this field accepts at the caret.
    std::string accept(std::string_view typed) const;

    std::string text_;
    InputContent content_ = InputContent::Standard;
    int limit_ = 0;
    Text* textComponent_ = nullptr;
    Text* placeholder_ = nullptr;
    bool focused_ = false;
    std::size_t caret_ = 0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
