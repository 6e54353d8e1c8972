/*
 * Wraps the framework's scene kit so that scene code names only a place, a size and an asset,
 * while colours, slider pictures and the shade are filled in here. Most of the work is handed on
 * to scenekit; only the shade is put together in this code.
 */
#include "DemoGameCore/ui/scene/UiKit.h"

#include "DemoGameCore/ui/DemoTextButton.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace uikit {

engine::SpritePtr sprite(engine::Resources& resources, const assets::ImageAsset& asset) {
    return resources.sprite(assets::resourceName(asset.path));
}

engine::ObjectBuilder& text(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                            float fontSize, unsigned rgb, engine::TextAlign align) {
    return scenekit::text(parent, name, where, fontSize, colourOf(rgb), align);
}

// The label is given the light text colour whichever picture is used. With textButton false a null
// function is passed in place of DemoTextButton::add, so code that requires a DemoTextButton needs
// it true.
engine::ObjectBuilder& button(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr picture, float fontSize, bool textButton) {
    return scenekit::button(parent, name, where, std::move(picture), fontSize,
                            colourOf(assets::TEXT_LIGHT_COLOR), textButton ? &DemoTextButton::add : nullptr);
}

// The handle is 36 wide, and layouts that keep room for it past the ends of the track depend on
// that number.
engine::ObjectBuilder& slider(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::Resources& resources, float value) {
    return scenekit::slider(parent, name, where, sprite(resources, assets::UI_SLIDER_TRACK),
                            sprite(resources, assets::UI_SLIDER_FILL),
                            sprite(resources, assets::UI_SLIDER_KNOB), 36, value);
}

// The shade stretches over its parent, so it covers the screen only if the parent does. The parent
// is returned, not the new object, so chained calls go on adding beside the shade.
engine::ObjectBuilder& mask(engine::ObjectBuilder& parent, const std::string& name,
                            engine::Resources& resources, float alpha) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        o.with<engine::UiRect>(engine::UiRect::stretch())
            .with<engine::Image>(sprite(resources, assets::UI_MASK), engine::Colour(1.0f, 1.0f, 1.0f, alpha));
    });
    return parent;
}

}  // namespace uikit
