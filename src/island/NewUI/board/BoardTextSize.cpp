#include "NewUI/board/BoardTextSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/TextFit.h"

namespace NewUI {
namespace {

constexpr float BOARD_TEXT_MIN_SIZE = 9.0f;
constexpr float BOARD_TEXT_SIDE_MARGIN = 4.0f;
// A button's label keeps clear of the button's rounded ends.
constexpr float BOARD_LABEL_SIDE_MARGIN = 10.0f;

}  // namespace

void BoardTextSize::find(const engine::SceneObject& panel) {
    entries.clear();
    for (engine::Text* text : panel.getComponentsInChildren<engine::Text>(true)) {
        Entry entry;
        entry.text = text;
        entry.builtSize = text->fontSize();
        const engine::SceneObject* parent = text->sceneObject().parent();
        entry.label = parent != nullptr && parent->getComponent<engine::Button>() != nullptr;
        entries.push_back(std::move(entry));
    }
}

void BoardTextSize::setScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // Everything enlarged is fitted again at the new size, hidden boards' texts when they are shown.
    for (Entry& entry : entries) entry.fittedSize = 0.0f;
    refit();
}

void BoardTextSize::refit() {
    const bool larger = scale_ > 1.0f;
    // At the built size with nothing left enlarged there is nothing to do, frame after frame.
    if (!larger && !someEnlarged) return;
    bool stillEnlarged = false;
    for (Entry& entry : entries) {
        engine::Text& text = *entry.text;
        if (!larger) {
            // Back to the boards' own sizes: as they fit their texts themselves.
            if (entry.enlarged) {
                if (!text.sceneObject().activeInHierarchy()) {
                    stillEnlarged = true;
                    continue;
                }
                panels::shrinkToFit(text, entry.builtSize);
            }
            entry.enlarged = false;
            continue;
        }
        if (!text.sceneObject().activeInHierarchy()) continue;
        if (entry.enlarged && text.text() == entry.fittedText && text.fontSize() == entry.fittedSize)
            continue;
        // Whole sizes, and a little room at the sides (a tenth of a narrow place at most): the text is
        // drawn as it is measured only so.
        const auto* rect = text.sceneObject().getComponent<engine::UiRect>();
        const float width = rect != nullptr ? rect->size().x : 0.0f;
        const float margin =
            std::min(entry.label ? BOARD_LABEL_SIDE_MARGIN : BOARD_TEXT_SIDE_MARGIN, width / 10.0f);
        panels::shrinkToFit(text, std::floor(entry.builtSize * scale_ + 0.01f), BOARD_TEXT_MIN_SIZE, margin);
        entry.enlarged = true;
        entry.fittedText = text.text();
        entry.fittedSize = text.fontSize();
    }
    someEnlarged = larger || stillEnlarged;
}

}  // namespace NewUI
