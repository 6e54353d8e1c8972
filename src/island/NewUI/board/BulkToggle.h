#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "gamelib/context/Language.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace NewUI {

// How many constructions a board's action takes at once: one, up to ten, or as many as can be paid.
// One choice for every board, kept as last set.
enum class BulkChoice : std::uint8_t { ONE, TEN, MAX };

// The most constructions a choice takes.
int32_t bulkLimit(BulkChoice choice);

// The "×1 / ×10 / Max" toggle of a board with bulk actions: three buttons under the object of this
// name; a board without it acts on one construction.
class BulkToggle {
public:
    static constexpr std::string_view NAME = "bulk";
    static constexpr std::array<std::string_view, 3> BUTTON_NAMES = {"bulkOne", "bulkTen", "bulkMax"};

    void find(engine::SceneObject& board);
    bool present() const { return root != nullptr; }
    // Each button sets its choice through `choose`.
    void attach(const std::function<void(BulkChoice)>& choose);
    // The labels in the language, the chosen button drawn as it is and the others faded.
    void show(BulkChoice chosen, Language language);
    // The button of a choice; nullptr without the toggle.
    engine::Button* button(BulkChoice choice) const {
        return root != nullptr ? buttons[static_cast<std::size_t>(choice)] : nullptr;
    }

private:
    engine::SceneObject* root = nullptr;
    std::array<engine::Button*, 3> buttons{};
    bool labelled = false;
    Language labelledIn = Language::CN;
};

}  // namespace NewUI
