#include "panels/BarReadout.h"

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
