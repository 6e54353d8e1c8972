/*
 * Turns pointer events on a status bar into show and hide calls, and writes the readout's line.
 * The events only reach the onShown callback, which may be empty; the panel behind it decides what
 * to write through setReadoutLine.
 */
#include "panels/BarReadout.h"

#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/TextFit.h"

void BarReadout::onUiPointerEnter(const engine::UiPointerEvent& /*event*/) {
    if (onShown) onShown(true);
}

void BarReadout::onUiPointerExit(const engine::UiPointerEvent& /*event*/) {
    if (onShown) onShown(false);
}

// A tap shows it too: a touch's release must not take away what its press showed.
void BarReadout::onUiClick(const engine::UiPointerEvent& /*event*/) {
    if (onShown) onShown(true);
}

void setReadoutLine(engine::SceneObject& plate, std::string_view textName, const std::string& line,
                    engine::Resources& resources, float maxWidth, float paddingX, float paddingY) {
    engine::Text& text = plate.require(textName).requireComponent<engine::Text>();
    // The plate is fitted only when the line changes, so a new maxWidth or padding alone has no
    // effect.
    if (text.text() == line) return;
    text.setText(line);
    // A text without its own font is measured with the default one.
    const engine::Font* font = text.font() ? text.font().get() : resources.defaultFont().get();
    if (auto* rect = plate.getComponent<engine::UiRect>(); rect != nullptr && font != nullptr)
        panels::fitPlateToText(*rect, text, *font, maxWidth, paddingX, paddingY);
}
