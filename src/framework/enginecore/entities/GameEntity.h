#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

// One decorating picture of the play area: position, drawn size, speed and removal rule. The
// entity manager moves it; the image drawer copies its state onto the image every display frame.
class GameEntity : public engine::Clonable<GameEntity> {
public:
    engine::UiRect* rectTransform = nullptr;
    engine::Image* image = nullptr;
    engine::SpritePtr texture;
    float x = 0.0f;
    float y = 0.0f;
    int drawWidth = 0;
    int drawHeight = 0;
    bool moveable = false;
    bool hiden = false;
    float speedX = 0.0f;
    float speedY = 0.0f;
    bool textureFlipX = false;

    void onCreated() override;

    virtual void frameLogic() {}
    virtual bool checkRemove() { return false; }

    // Destroys the entity's scene object (at the end of the frame, as every structural change).
    virtual void destroyEntity();
};
