/*
 * Keeps a chosen index and a list that opens over the rest of the UI, placed from the control's
 * own frame in popupFrame_. show() registers the control as the UiSystem's open popup and takes
 * the focus; a click on the open list or a loss of focus closes it through hide(). Hit testing and
 * drawing both use optionRect, so the rows seen are the rows hit. preparePopup fills the option
 * texts that drawPopup shows, so it has to run first.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/resource/Resources.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Space before an option's text, in canvas units.
constexpr float OPTION_PADDING = 10.0f;

}  // namespace

Dropdown::Dropdown(std::vector<std::string> options, int value) : options_(std::move(options)) {
    value_ = clampIndex(value);
}

// With three options, 7 becomes 2 and -4 becomes 0. The -1 of an empty list also tells showCaption
// to show an empty text.
int Dropdown::clampIndex(int index) const {
    if (options_.empty()) {
        return -1;
    }
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = clampIndex(value_ < 0 ? 0 : value_);
    // These renders belong to the old options; preparePopup fills the list again at the new size.
    optionTexts_.clear();
    showCaption();
}

void Dropdown::setValue(int index) {
    const int next = clampIndex(index);
    // Choosing the current option again runs no actions, nor does any index while there are no
    // options, since both sides are then -1.
    if (next == value_) {
        return;
    }
    value_ = next;
    // The caption changes before the actions run, so a listener finds the value and its caption in
    // step.
    showCaption();
    onValueChanged_.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clampIndex(index);
    showCaption();
}

void Dropdown::setCaptionText(Text* caption) {
    caption_ = caption;
    showCaption();
}

void Dropdown::showCaption() {
    if (caption_ != nullptr) {
        caption_->setText(value_ >= 0 ? options_[static_cast<std::size_t>(value_)] : std::string());
    }
}

void Dropdown::onCloned(const CloneMap& map) {
    Selectable::onCloned(map);
    // The copied pointer still refers to the original's caption until it is mapped to the clone's.
    caption_ = map.remap(caption_);
}

void Dropdown::show() {
    if (open_ || options_.empty()) {
        return;
    }
    open_ = true;
    // Taken at once so that optionRect has a frame to work from before the next prepareUi
    // refreshes it.
    popupFrame_ = frameOf(sceneObject());
    UiSystem& system = scene().extension<UiSystem>();
    system.setOpenPopup(this);
    system.setFocus(this);
}

void Dropdown::hide() {
    if (!open_) {
        return;
    }
    open_ = false;
    // Another drop-down may have become the open popup since, and its registration must stay.
    if (UiSystem* system = scene().findExtension<UiSystem>();
        system != nullptr && system->openPopup() == this) {
        system->setOpenPopup(nullptr);
    }
}

void Dropdown::onUiBlur() {
    hide();
}

void Dropdown::onUiClick(const UiPointerEvent& event) {
    if (!isInteractable()) {
        hide();
        return;
    }
    if (!open_) {
        show();
        return;
    }
    // The row is looked up first and the list closed before setValue, so the value-changed actions
    // run with the list already closed. A click on no row gives -1 and only closes it.
    const int chosen = optionAt(event.position);
    hide();
    if (chosen >= 0) {
        setValue(chosen);
    }
}

void Dropdown::prepareUi(RenderContext& context, const UiFrame& frame) {
    Selectable::prepareUi(context, frame);
    // While open, the list follows its control when that moves, scales or fades.
    if (open_) {
        popupFrame_ = frame;
    }
}

ScreenRect Dropdown::optionRect(int index) const {
    const ScreenRect& own = popupFrame_.rect;
    // A set row height is in canvas units and needs scaling, while own.height is already in screen
    // pixels: 30 at a unit of 2 gives 60.
    const float height = rowHeight_ > 0.0f ? rowHeight_ * popupFrame_.unit.y : own.height;
    const auto count = static_cast<float>(options_.size());
    // Screen y grows upwards. The list goes above only if it overruns the bottom edge and fits
    // above; otherwise it stays below. With own.y 50, own height 30 and three rows of 30, below
    // would end at -40, so on a screen 768 high the rows start at 80, 110 and 140. Row 0 is next
    // to the control either way.
    const bool above =
        own.y - height * count < 0.0f && own.y + own.height + height * count <= scene().screenSize().y;
    const float row = static_cast<float>(index);
    if (above) {
        return {own.x, own.y + own.height + height * row, own.width, height};
    }
    return {own.x, own.y - height * (row + 1.0f), own.width, height};
}

int Dropdown::optionAt(Vec2 point) const {
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        if (containsPoint(optionRect(i), point)) {
            return i;
        }
    }
    return -1;
}

// The control's own rectangle counts as part of the popup, so a point on it is not taken as
// outside the list.
bool Dropdown::popupContains(Vec2 screenPoint) const {
    return open_ && (optionAt(screenPoint) >= 0 || containsPoint(popupFrame_.rect, screenPoint));
}

void Dropdown::preparePopup(RenderContext& context) {
    (void)context;
    if (!open_) {
        return;
    }
    const Font* font = nullptr;
    float size = Text::DEFAULT_FONT_SIZE;
    if (caption_ != nullptr) {
        font = caption_->font().get();
        size = caption_->fontSize();
    }
    if (font == nullptr) {
        font = resources().defaultFont().get();
    }
    if (font == nullptr) {
        return;
    }
    optionTexts_.resize(options_.size());
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < options_.size(); ++i) {
        TextRenderKey key;
        key.font = font;
        key.text = options_[i];
        key.pixelSize = std::max(1, static_cast<int>(std::lround(size * popupFrame_.unit.y)));
        // The channels are packed as 0xRRGGBB, so (1, 0.5, 0) becomes 0xFF8000. Alpha stays out of
        // the key and is applied in drawPopup, so a fade does not change the key.
        key.rgb = (channel(optionTextColour_.r) << 16) | (channel(optionTextColour_.g) << 8) |
                  channel(optionTextColour_.b);
        optionTexts_[i].update(resources(), *font, key);
    }
}

void Dropdown::drawPopup(RenderContext& context) const {
    if (!open_) {
        return;
    }
    const Vec2 pointer = input().pointerPosition();
    const float padding = OPTION_PADDING * popupFrame_.unit.x;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        const ScreenRect row = optionRect(i);
        const bool lit = i == value_ || containsPoint(row, pointer);
        const Colour fill = lit ? highlightColour_ : listColour_;
        context.fillRect(row, fill.withAlpha(fill.a * popupFrame_.alpha));
        // There may be fewer texts than options, as when preparePopup found no font; such rows
        // show only their fill.
        if (static_cast<std::size_t>(i) < optionTexts_.size()) {
            const RenderedText& text = optionTexts_[static_cast<std::size_t>(i)];
            if (text.sprite() != nullptr) {
                const auto height = static_cast<float>(text.height());
                context.drawSprite(
                    *text.sprite(),
                    {std::round(row.x + padding), std::round(row.y + (row.height - height) * 0.5f),
                     static_cast<float>(text.width()), height},
                    Colour(1.0f, 1.0f, 1.0f, optionTextColour_.a * popupFrame_.alpha));
            }
        }
    }
}

}  // namespace engine
