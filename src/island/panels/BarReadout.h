#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiControl.h"

namespace engine {
class Resources;
}  // namespace engine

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

// A panel's one readout plate, shared by its hotspots: the hotspot under the pointer shows it
// with its own line; hiding it for another hotspot than the one shown does nothing.
template <class Which>
struct ReadoutPlate {
    engine::SceneObject* plate = nullptr;  // optional in the scene: without it nothing is told
    Which shown = Which::NONE;

    // Wires the hotspot on `object` (a BarReadout, when there is one) to `onShown`.
    static void wire(engine::SceneObject* object, Which which,
                     const std::function<void(Which, bool)>& onShown) {
        if (object == nullptr) return;
        if (auto* hotspot = object->getComponent<BarReadout>())
            hotspot->onShown = [onShown, which](bool on) { onShown(which, on); };
    }
    // Returns whether the plate now shows `which`, so that the panel writes its line.
    bool show(Which which, bool on) {
        if (plate == nullptr) return false;
        if (!on) {
            if (shown != which) return false;
            shown = Which::NONE;
            plate->setActive(false);
            return false;
        }
        shown = which;
        plate->setActive(true);
        return true;
    }
};

// Puts `line` on the plate's text named `textName` and fits the plate around it; an unchanged
// line is left as it is (measuring it again would cost a resting frame's shaping).
void setReadoutLine(engine::SceneObject& plate, std::string_view textName, const std::string& line,
                    engine::Resources& resources, float maxWidth, float paddingX, float paddingY);
