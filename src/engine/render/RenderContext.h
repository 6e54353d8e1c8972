#pragma once

#include "engine/math/Vec.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class SoftwareSpriteCache;
class Sprite;

// Rectangle in logical screen pixels, origin at the bottom-left corner, y going up.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// What a drawable draws with during one frame: the renderer, the logical screen and the camera.
class RenderContext {
public:
    // softwareCache only with the software renderer; nullptr otherwise.
    RenderContext(SDL_Renderer* renderer, Vec2 screenSize, SoftwareSpriteCache* softwareCache = nullptr)
        : renderer_(renderer), screenSize_(screenSize), softwareCache_(softwareCache) {}

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    Vec2 screenSize() const { return screenSize_; }
    // The scene's main camera for this frame; nullptr when it has none (world drawables then skip).
    const Camera* camera() const { return camera_; }
    void setCamera(const Camera* camera) { camera_ = camera; }

    bool isOnScreen(const ScreenRect& rect) const;
    // Draws the sprite's pixels stretched over rect, tinted by colour (alpha included).
    void drawSprite(const Sprite& sprite, const ScreenRect& rect, Colour colour, bool flipX = false,
                    bool flipY = false) const;
    // Draws the horizontal share [from, to] (0..1) of the sprite's pixels stretched over rect.
    void drawSpriteRegion(const Sprite& sprite, float from, float to, const ScreenRect& rect,
                          Colour colour) const;
    void fillRect(const ScreenRect& rect, Colour colour) const;
    // Cuts what is drawn from now on to the rectangle; nullptr draws everywhere again. Render state only.
    void setClip(const ScreenRect* rect) const;

private:
    // source: x, width and height in image pixels, y counted from the image's top.
    void drawPixels(const Sprite& sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                    const ScreenRect& rect, Colour colour, bool flipX, bool flipY) const;

    SDL_Renderer* renderer_;
    Vec2 screenSize_;
    const Camera* camera_ = nullptr;
    // A render cache, not scene state: drawing through it still changes nothing the game sees.
    SoftwareSpriteCache* softwareCache_;
};

}  // namespace engine
