/*
 * Declares a page that borrows its state: choices come in through Link::choices, edited copies go
 * out through Link::choose, and the buttons are redrawn from what comes back.
 * postTemplateInitialization must run first, since it supplies the link and wires the buttons.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "panels/AccessChoices.h"

namespace engine {
class Button;
}

// The access page: text size (100, 125 or 150 %), colour-blind-safe looks and reduced motion. Every
// choice is handed on at once; reached from the settings page.
class AccessPage : public engine::Component {
public:
    static constexpr std::string_view TITLE = "Title";
    // Entry i belongs to TEXT_SIZES[i], so both arrays must keep the same order.
    static constexpr std::array<std::string_view, 3> TEXT_SIZE_BUTTONS = {
        "textSizeRow/size100", "textSizeRow/size125", "textSizeRow/size150"};
    static constexpr std::string_view COLOUR_BLIND_BUTTON = "colourBlindRow/colourBlindBtn";
    static constexpr std::string_view REDUCED_MOTION_BUTTON = "reducedMotionRow/reducedMotionBtn";
    // The captions are matched to these rows by index when the page is initialised.
    static constexpr std::array<std::string_view, 3> ROWS = {"textSizeRow", "colourBlindRow",
                                                             "reducedMotionRow"};
    static constexpr std::string_view ROW_LABEL = "label";
    static constexpr std::string_view RETURN_BUTTON = "returnBtn";
    static constexpr std::array<int, 3> TEXT_SIZES = {100, 125, 150};

    // Each callback may be empty: the page then shows default choices, drops the edit or closes
    // without telling.
    struct Link {
        Language language = Language::EN;
        std::function<AccessChoices()> choices;
        std::function<void(const AccessChoices&)> choose;
        std::function<void()> closed;
    };

    void postTemplateInitialization(Link link);
    void open();
    void close();
    bool isOpen() const;

    // Marks the chosen text size and the toggles that are on; offSprite marks the rest.
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;

private:
    void findElements();
    void refresh();
    void change(const std::function<void(AccessChoices&)>& edit);

    Link link;
    bool found = false;
    std::array<engine::Button*, 3> sizeButtons{};
    engine::Button* colourBlindBtn = nullptr;
    engine::Button* reducedMotionBtn = nullptr;
    engine::Button* returnBtn = nullptr;
};
