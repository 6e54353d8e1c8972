#pragma once

#include <string>

#include "assetgen/AssetCatalog.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Text.h"

namespace engine {
class Resources;
}

// Small authoring helpers for the island's scenes: one look for texts and buttons. Positions are
// canvas units from the parent's centre (x right, y up) unless a corner anchor is given.
namespace uikit {

engine::Colour colourOf(unsigned rgb, float alpha = 1.0f);
engine::SpritePtr sprite(engine::Resources& resources, const assets::ImageAsset& asset);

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
// A text object.
engine::ObjectBuilder& text(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                            float fontSize, unsigned rgb = assets::TEXT_DARK_COLOR,
                            engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A picture object (a board, a mask, an icon).
engine::ObjectBuilder& image(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                             engine::SpritePtr picture, engine::Colour tint = engine::Colour::white());
// A button with a picture and a "label" child; with a DemoTextButton when textButton is true.
engine::ObjectBuilder& button(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr picture, float fontSize = 24.0f, bool textButton = true);
// A horizontal slider from 0 to 1 on the track picture, its "Fill" and "Handle" linked so that
// both follow the value.
engine::ObjectBuilder& slider(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::Resources& resources, float value = 1.0f);
// A full-screen shade that takes the pointer, so nothing below it is clicked.
engine::ObjectBuilder& mask(engine::ObjectBuilder& parent, const std::string& name,
                            engine::Resources& resources, float alpha = 0.55f);

}  // namespace uikit
