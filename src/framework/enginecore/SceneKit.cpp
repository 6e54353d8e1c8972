/*
 * Builds the common pieces of a scene on an object builder. The helpers for texts, pictures,
 * buttons, sliders and shades each add one named child to the parent, give it a rectangle and then
 * its components. They return the parent, not the new child, so chained calls add siblings.
 */
#include "enginecore/SceneKit.h"

#include "engine/resource/PixelImage.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "enginecore/TextButton.h"

namespace scenekit {

// Takes eight bits a channel and scales them to 0 to 1: 0xFF8000 gives 1, 128/255 (about 0.5) and
// 0. Bits above the lowest 24 are masked off.
engine::Colour colourOf(unsigned rgb, float alpha) {
    return engine::Colour(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

void place(engine::ObjectBuilder& object, const Place& where) {
    object.with<engine::UiRect>(engine::UiRect(where.anchor, where.pivot, where.size))
        .at(where.at.x, where.at.y);
}

engine::ObjectBuilder& text(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                            float fontSize, engine::Colour colour, engine::TextAlign align) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        place(o, where);
        o.with<engine::Text>("", fontSize, colour, align);
    });
    return parent;
}

engine::ObjectBuilder& image(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                             engine::SpritePtr picture, engine::Colour tint) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        place(o, where);
        // The picture is moved out of a parameter captured by reference, so this relies on child
        // running the function once, before it returns.
        o.with<engine::Image>(std::move(picture), tint);
    });
    return parent;
}

engine::ObjectBuilder& button(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr picture, float fontSize, engine::Colour labelColour,
                              TextButtonMaker textButton) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        place(o, where);
        o.with<engine::Image>(std::move(picture)).with<engine::Button>();
        o.child(TextButton::LABEL_CHILD, [&](engine::ObjectBuilder& label) {
            // The label covers the whole button and starts empty; its owner sets the words later.
            label.with<engine::UiRect>(engine::UiRect::stretch())
                .with<engine::Text>("", fontSize, labelColour);
        });
        // Comes last because TextButton looks up the image, the button and the label child when it
        // is created.
        if (textButton) textButton(o);
    });
    return parent;
}

engine::ObjectBuilder& slider(engine::ObjectBuilder& parent, const std::string& name, const Place& where,
                              engine::SpritePtr track, engine::SpritePtr fill, engine::SpritePtr handle,
                              float handleSize, float value) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        place(o, where);
        o.with<engine::Image>(std::move(track));
        // Set inside the two child functions below and handed to the slider once both parts exist.
        engine::UiRect* fillRect = nullptr;
        engine::UiRect* handleRect = nullptr;
        o.child("Fill", [&](engine::ObjectBuilder& part) {
            fillRect = &part.add<engine::UiRect>(engine::UiRect::stretch());
            part.with<engine::Image>(std::move(fill));
        });
        o.child("Handle", [&](engine::ObjectBuilder& part) {
            place(part, centred(handleSize, handleSize));
            // place returns nothing, so the rectangle it added is fetched back from the object.
            handleRect = &part.object().requireComponent<engine::UiRect>();
            part.with<engine::Image>(std::move(handle));
        });
        engine::Slider& control = o.add<engine::Slider>(0.0f, 1.0f, value);
        control.setFillRect(fillRect);
        control.setHandleRect(handleRect);
    });
    return parent;
}

engine::SpritePtr whiteSprite(engine::Resources& resources) {
    // Each call creates another texture, so keep the sprite where several objects can share it.
    return engine::Sprite::whole(resources.createTexture(engine::PixelImage(4, 4, {255, 255, 255, 255})));
}

engine::ObjectBuilder& mask(engine::ObjectBuilder& parent, const std::string& name,
                            engine::Resources& resources, float alpha) {
    parent.child(name, [&](engine::ObjectBuilder& o) {
        // Stretches over its parent, so it covers the screen only under a parent that does. The
        // white picture is tinted black, and alpha sets how dark the shade is.
        o.with<engine::UiRect>(engine::UiRect::stretch())
            .with<engine::Image>(whiteSprite(resources), engine::Colour(0.0f, 0.0f, 0.0f, alpha));
    });
    return parent;
}

}  // namespace scenekit
