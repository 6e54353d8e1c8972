/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset, which moves by whole code points.
 * While the field has focus, onUiKeyboard applies the typing steps in turn, passing typed text
 * through accept before inserting it, and changed then refreshes the text components and runs the
 * value-changed actions. focused_ ties the parts together: it is set on focus along with the
 * platform's text input, and key handling, caret drawing and the end-edit actions all depend on
 * it.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Counts by decoding: decodeUtf8 moves i past one code point each time, so "aé", three bytes long,
// counts as 2.
std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        text::decodeUtf8(text, i);
    }
    return count;
}

// Caret blinking: shown for the first half of every second.
constexpr double CARET_BLINK_SECONDS = 1.0;
// Screen pixels, not scaled by the canvas unit as the caret's height is.
constexpr float CARET_WIDTH_PIXELS = 2.0f;

}  // namespace

void InputField::setText(std::string text) {
    if (text == text_) {
        return;
    }
    // The parameter is moved from here, so the actions below get text_. An equal text has already
    // returned above, leaving the caret where it was.
    setTextWithoutNotify(std::move(text));
    onValueChanged_.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    // The old offset could lie past the end of the new text or inside one of its multi-byte
    // characters.
    caret_ = text_.size();
    showText();
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    showText();
}

void InputField::setPlaceholder(Text* text) {
    placeholder_ = text;
    showText();
}

void InputField::onCloned(const CloneMap& map) {
    Selectable::onCloned(map);
    // The copied pointers still name the original's texts; the map turns them into the clone's own
    // where it has them.
    textComponent_ = map.remap(textComponent_);
    placeholder_ = map.remap(placeholder_);
}

void InputField::showText() {
    if (textComponent_ != nullptr) {
        textComponent_->setText(text_);
    }
    if (placeholder_ != nullptr) {
        placeholder_->setEnabled(text_.empty());
    }
}

void InputField::changed() {
    showText();
    onValueChanged_.invoke(text_);
}

void InputField::onUiFocus() {
    if (!isInteractable()) {
        // focused_ is not set on this path, so text input is not started and a later blur runs no
        // end-edit actions.
        scene().extension<UiSystem>().setFocus(nullptr);
        return;
    }
    focused_ = true;
    caret_ = text_.size();
    SDL_StartTextInput();
}

void InputField::onUiBlur() {
    if (!focused_) {
        return;
    }
    // Cleared before the actions run, so a blur caused by one of them stops at the check above
    // instead of ending the edit twice.
    focused_ = false;
    SDL_StopTextInput();
    onEndEdit_.invoke(text_);
}

// Filters the typed text as if each accepted character were already in the field, without changing
// the field. With content IntegerNumber, text "5" and the caret at 0, typing "-3a" gives "-3": the
// minus is at offset 0, the 3 is a digit and the a is dropped.
std::string InputField::accept(std::string_view typed) const {
    std::string accepted;
    std::size_t count = codePointCount(text_);
    bool hasMinus = text_.find('-') != std::string::npos;
    bool hasPoint = text_.find('.') != std::string::npos;
    std::size_t at = caret_;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t begin = i;
        const char32_t c = text::decodeUtf8(typed, i);
        // The limit counts code points, including those accepted in this call: with 4 present and
        // a limit of 5, "ab" gives "a".
        if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) {
            break;
        }
        // Drops ASCII control characters, line breaks and tabs among them. decodeUtf8 has already
        // advanced i, so skipping cannot loop forever.
        if (c < 0x20 || c == 0x7F) {
            continue;
        }
        if (content_ != InputContent::Standard) {
            const bool digit = c >= U'0' && c <= U'9';
            const bool minus = c == U'-' && at == 0 && !hasMinus && (text_.empty() || text_[0] != '-');
            const bool point = content_ == InputContent::DecimalNumber && c == U'.' && !hasPoint;
            if (!digit && !minus && !point) {
                continue;
            }
            hasMinus = hasMinus || minus;
            hasPoint = hasPoint || point;
        }
        accepted.append(typed.substr(begin, i - begin));
        // Follows the caret in bytes, so a minus is refused once something has been accepted
        // before it.
        at += i - begin;
        ++count;
    }
    return accepted;
}

void InputField::onUiKeyboard(const Input& input) {
    if (!focused_) {
        return;
    }
    if (!isInteractable()) {
        scene().extension<UiSystem>().setFocus(nullptr);
        return;
    }
    // Step by step in the order typed: a Backspace and a letter within one frame stay in order.
    bool edited = false;
    for (const Input::TypingStep& step : input.typing()) {
        if (step.key == Key::Return || step.key == Key::Tab || step.key == Key::Escape) {
            // Edits made earlier in this call are reported here because the return skips the
            // report at the end. Steps after the closing key are dropped.
            if (edited) {
                changed();
            }
            scene().extension<UiSystem>().setFocus(nullptr);
            return;
        }
        if (!step.text.empty()) {
            const std::string accepted = accept(step.text);
            if (!accepted.empty()) {
                text_.insert(caret_, accepted);
                caret_ += accepted.size();
                edited = true;
            }
        } else if (step.key == Key::Backspace && caret_ > 0) {
            // Removes a whole code point: in "aé" with the caret at 3, start is 1 and two bytes
            // go.
            const std::size_t start = text::previousCodePoint(text_, caret_);
            text_.erase(start, caret_ - start);
            caret_ = start;
            edited = true;
        } else if (step.key == Key::Delete && caret_ < text_.size()) {
            std::size_t end = caret_;
            text::decodeUtf8(text_, end);
            text_.erase(caret_, end - caret_);
            edited = true;
        } else if (step.key == Key::Left && caret_ > 0) {
            caret_ = text::previousCodePoint(text_, caret_);
        } else if (step.key == Key::Right && caret_ < text_.size()) {
            // Called only to move the caret past one code point; the decoded value is not needed.
            text::decodeUtf8(text_, caret_);
        } else if (step.key == Key::Home) {
            caret_ = 0;
        } else if (step.key == Key::End) {
            caret_ = text_.size();
        }
    }
    // Several edits in one call run the value-changed actions once, with the final text.
    if (edited) {
        changed();
    }
}

void InputField::prepareUi(RenderContext& context, const UiFrame& frame) {
    Selectable::prepareUi(context, frame);
    // The shown text follows the field even when a component was given its text by someone else.
    if (textComponent_ != nullptr && textComponent_->text() != text_) {
        textComponent_->setText(text_);
    }
}

void InputField::drawUi(RenderContext& context, const UiFrame& frame) const {
    if (!focused_ || textComponent_ == nullptr) {
        return;
    }
    const double now = time().realtimeSinceStartup();
    // Real time drives the blink: at 12.3 s the caret shows, at 12.7 s it is hidden.
    if (std::fmod(now, CARET_BLINK_SECONDS) >= CARET_BLINK_SECONDS / 2.0) {
        return;
    }
    const UiFrame textFrame = frameOf(textComponent_->sceneObject());
    const float height = textComponent_->fontSize() * textFrame.unit.y;
    float x = textFrame.rect.x;
    const ScreenRect shown = textComponent_->renderedRect();
    // With rendered text the caret stands after the prefix that ends at its offset. Without any,
    // the alignment decides: a centred text in a frame at x 100, 200 wide, puts it at 200.
    if (!text_.empty() && shown.width > 0.0f) {
        x = shown.x + textComponent_->measurePrefix(caret_);
    } else if (textComponent_->alignment() == TextAlign::UpperCenter ||
               textComponent_->alignment() == TextAlign::MiddleCenter ||
               textComponent_->alignment() == TextAlign::LowerCenter) {
        x = textFrame.rect.x + textFrame.rect.width * 0.5f;
    } else if (textComponent_->alignment() == TextAlign::UpperRight ||
               textComponent_->alignment() == TextAlign::MiddleRight ||
               textComponent_->alignment() == TextAlign::LowerRight) {
        x = textFrame.rect.x + textFrame.rect.width;
    }
    const float y = textFrame.rect.y + (textFrame.rect.height - height) * 0.5f;
    Colour caretColour = textComponent_->colour();
    // The caret fades with the field's own frame, whatever the alpha of the text's frame.
    caretColour.a *= frame.alpha;
    context.fillRect({std::round(x), std::round(y), CARET_WIDTH_PIXELS, height}, caretColour);
}

}  // namespace engine
