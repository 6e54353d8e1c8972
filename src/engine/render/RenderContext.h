#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class SoftwareSpriteCache;
class Sprite;
class Texture;

// Rectangle in logical screen pixels, origin at the bottom-left corner, y going up.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A rectangle in the renderer's whole pixels, y going down (as in DrawCommand).
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

// One step of drawing a frame, in the renderer's whole pixels (y down). Two frames whose lists hold the
// same commands are the same picture, so the list also tells whether anything visible changed.
struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Picture, Fill, Clip, NoClip, Line };
    Kind kind = Kind::Clear;
    std::uint8_t flips = 0;  // bit 0 horizontal, bit 1 vertical
    std::uint32_t argb = 0;  // tint, fill or clear colour, 0xAARRGGBB
    // Textures are never changed once made and their ids never reused: the id names the picture.
    std::uint64_t textureId = 0;
    // Only for playing the list in the frame it was recorded in; never compared, never kept for later.
    const Texture* texture = nullptr;
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // picture pixels, rows from the top
    int x = 0, y = 0, width = 0, height = 0;                          // target (or clip) rectangle
    int toX = 0, toY = 0;                                             // a line runs from (x, y) to here

    bool sameDrawingAs(const DrawCommand& other) const;
};
using DrawList = std::vector<DrawCommand>;
bool sameDrawing(const DrawList& a, const DrawList& b);

// What a drawable draws with during one frame: the logical screen and the camera. Drawing records
// commands into a draw list, which the application then plays on the renderer (or skips, when the
// list is the one already on screen).
class RenderContext {
public:
    RenderContext(DrawList& out, Vec2 screenSize) : out_(out), screenSize_(screenSize) {}

    Vec2 screenSize() const { return screenSize_; }
    // The scene's main camera for this frame; nullptr when it has none (world drawables then skip).
    const Camera* camera() const { return camera_; }
    void setCamera(const Camera* camera) { camera_ = camera; }

    bool isOnScreen(const ScreenRect& rect) const;
    // Fills the whole screen with the colour (alpha ignored).
    void clear(Colour colour) const;
    // Draws the sprite's pixels stretched over rect, tinted by colour (alpha included).
    void drawSprite(const Sprite& sprite, const ScreenRect& rect, Colour colour, bool flipX = false,
                    bool flipY = false) const;
    // Draws the horizontal share [from, to] (0..1) of the sprite's pixels stretched over rect.
    void drawSpriteRegion(const Sprite& sprite, float from, float to, const ScreenRect& rect,
                          Colour colour) const;
    // Draws a sliced sprite (Sprite::sliced) over rect in nine pieces: its borders keep `unit` screen
    // pixels per image pixel, shrunk together where rect is too small for them; the edges and the middle
    // stretch. Pieces meet on whole pixels, so no seam shows.
    void drawSpriteSliced(const Sprite& sprite, const ScreenRect& rect, Vec2 unit, Colour colour) const;
    void fillRect(const ScreenRect& rect, Colour colour) const;
    // An anti-aliased one-pixel line between two points of the logical screen.
    void drawLine(Vec2 from, Vec2 to, Colour colour) const;
    // Cuts what is drawn from now on to the rectangle; nullptr draws everywhere again. Render state only.
    void setClip(const ScreenRect* rect) const;

private:
    // source: x, width and height in image pixels, y counted from the image's top.
    void drawPixels(const Sprite& sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                    const ScreenRect& rect, Colour colour, bool flipX, bool flipY) const;

    DrawList& out_;
    Vec2 screenSize_;
    const Camera* camera_ = nullptr;
};

// Plays a list recorded this frame on the renderer. softwareCache only with the software renderer
// (a render cache, not scene state).
void playDrawList(SDL_Renderer* renderer, const DrawList& list, SoftwareSpriteCache* softwareCache);
// Plays it only inside the box (the clear fills just the box): the pixels outside keep what the list
// played before left there. Only for renderers that keep their pixels between presents (software).
void playDrawListInside(SDL_Renderer* renderer, const DrawList& list, const PixelBox& box,
                        SoftwareSpriteCache* softwareCache);

}  // namespace engine
