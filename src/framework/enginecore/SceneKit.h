#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "enginecore/TextButton.h"

namespace engine {
class Resources;
}

// Authoring helpers for the scenes of a game on the idle framework: one look for texts, buttons and
// shades, with the pictures passed in. Positions are canvas units from the parent's centre (x right,
// y up) unless a corner anchor is given.
namespace scenekit {

// A colour from 0xRRGGBB.
engine::Colour colourOf(unsigned rgb, float alpha = 1.0f);

struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size;
    engine::Vec2 at;
};

// A centred place of the given size at an offset from the parent's centre.
inline Place centred(float width, float height, float x = 0.0f, float y = 0.0f) {
    return Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {width, height}, {x, y}};
}
// A place pinned to the parent's top-right corner, offset inwards.
inline Place topRight(float width, float height, float fromRight, float fromTop) {
    return Place{{1.0f, 1.0f}, {1.0f, 1.0f}, {width, height}, {-fromRight, -fromTop}};
}

void place(engine::ObjectBuilder& object, const Place& where);
engine::ObjectBuilder& text(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                            float fontSize, engine::Colour colour,
                            engine::TextAlign align = engine::TextAlign::MiddleCenter);
engine::ObjectBuilder& image(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                             engine::SpritePtr picture, engine::Colour tint = engine::Colour::white());
// A button with a picture and a "label" child; the maker gives it its text-button component, which
// keeps the picture (nullptr: a plain button).
engine::ObjectBuilder& button(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr picture, float fontSize, engine::Colour labelColour,
                              TextButtonMaker textButton = addTextButton);
// A slider from 0 to 1 at `value`: its track, the part filled up to the value and a square handle.
engine::ObjectBuilder& slider(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr track, engine::SpritePtr fill, engine::SpritePtr handle,
                              float handleSize, float value = 0.0f);
// A plain white picture made in memory, for shades and tinted backdrops.
engine::SpritePtr whiteSprite(engine::Resources& resources);
// A full-screen dark shade that takes the pointer, so nothing below it is clicked.
engine::ObjectBuilder& mask(engine::ObjectBuilder& parent, const std::string& name,
                            engine::Resources& resources, float alpha = 0.55f);

}  // namespace scenekit
