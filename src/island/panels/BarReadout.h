#pragma once

#include <functional>

#include "engine/ui/UiControl.h"

// Makes a status bar tell its number: the pointer over it (a hover on a desktop) or a tap on it
// (a phone) shows the readout; the pointer leaving it (a tap elsewhere) hides it again.
class BarReadout : public engine::Clonable<BarReadout, engine::UiControl> {
public:
    // Called with true to show this bar's readout, false to hide it.
    std::function<void(bool)> onShown;

protected:
    void onUiPointerEnter(const engine::UiPointerEvent& event) override;
    void onUiPointerExit(const engine::UiPointerEvent& event) override;
    void onUiClick(const engine::UiPointerEvent& event) override;
};
