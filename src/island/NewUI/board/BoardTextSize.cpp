#include "NewUI/board/BoardTextSize.h"

#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "panels/TextFit.h"

namespace NewUI {

void BoardTextSize::find(const engine::SceneObject& panel) {
    entries.clear();
    for (engine::Text* text : panel.getComponentsInChildren<engine::Text>(true)) {
        Entry entry;
        entry.text = text;
        entry.builtSize = text->fontSize();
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
    for (Entry& entry : entries) {
        engine::Text& text = *entry.text;
        if (!text.sceneObject().activeInHierarchy()) continue;
        if (!larger) {
            // Back to the boards' own sizes: as they fit their texts themselves.
            if (entry.enlarged) panels::shrinkToFit(text, entry.builtSize);
            entry.enlarged = false;
            continue;
        }
        if (entry.enlarged && text.text() == entry.fittedText && text.fontSize() == entry.fittedSize)
            continue;
        // Whole sizes: the text is measured as it is drawn only there.
        panels::shrinkToFit(text, std::floor(entry.builtSize * scale_ + 0.01f));
        entry.enlarged = true;
        entry.fittedText = text.text();
        entry.fittedSize = text.fontSize();
    }
}

}  // namespace NewUI
