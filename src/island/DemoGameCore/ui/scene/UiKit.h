#pragma once

#include <string>

#include "assetgen/AssetCatalog.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "enginecore/SceneKit.h"
#include "panels/PanelPaper.h"

namespace engine {
class Resources;
}

// The island's authoring helpers: the framework's scene kit with the island's look (its text colours,
// its shade picture, its slider pictures). Positions are canvas units from the parent's centre (x right,
// y up) unless a corner anchor is given.
namespace uikit {

using scenekit::centred;
using scenekit::colourOf;
using scenekit::image;
using scenekit::place;
using scenekit::Place;
using scenekit::topRight;

engine::SpritePtr sprite(engine::Resources& resources, const assets::ImageAsset& asset);

// A text object in one of the island's colours.
engine::ObjectBuilder& text(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                            float fontSize, unsigned rgb = assets::TEXT_DARK_COLOR,
                            engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A button with a picture and a light "label" child; with a DemoTextButton when textButton is true.
engine::ObjectBuilder& button(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr picture, float fontSize = 24.0f, bool textButton = true);
// A horizontal slider from 0 to 1 on the track picture, its "Fill" and "Handle" linked so that
// both follow the value.
engine::ObjectBuilder& slider(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::Resources& resources, float value = 1.0f);
// The paper of the island's panel picture (the panels' own rule).
using panels::Insets;
using panels::panelPaper;

// A full-screen shade of the island's mask picture that takes the pointer, so nothing below it is clicked.
engine::ObjectBuilder& mask(engine::ObjectBuilder& parent, const std::string& name,
                            engine::Resources& resources, float alpha = 0.55f);

}  // namespace uikit
