/*
 * Checks the drawn picture by capturing whole frames and reading single pixels. The fixture writes
 * small test images, starts a scene with a camera and an empty root, and offers helpers that cut a
 * sprite from the sheet and place it under the root. Tests then change colour, order, flip or
 * animation and capture again, with no step() needed in between unless time matters. Pixel
 * positions count from the bottom left, and world (0, 0) is the middle of the 1024 x 768 frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareSpriteCache.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::PixelImage;
using engine::PixelRect;
using engine::Rgba8;
using engine::Vec2;
using enginetest::EngineTest;

constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};
constexpr Rgba8 BLUE{0, 0, 255, 255};
constexpr Rgba8 YELLOW{255, 255, 0, 255};
constexpr Rgba8 WHITE{255, 255, 255, 255};
constexpr Rgba8 BACKGROUND{0, 0, 0, 255};

// A flat screen-space panel, as the UI layer will draw.
class Panel : public engine::Clonable<Panel, engine::Drawable> {
public:
    engine::ScreenRect rect;
    engine::Colour colour;
    // Puts the panel in the pass drawn after the world, so its sorting order does not compete with
    // that of the sprites.
    engine::DrawPass drawPass() const override { return engine::DrawPass::Screen; }
    void draw(engine::RenderContext& context) const override { context.fillRect(rect, colour); }
};

class Rendering : public EngineTest {
protected:
    engine::SceneObject* root = nullptr;

    // Camera at the origin with 100 screen pixels per world unit; sprites at 10 pixels per unit, so one
    // image pixel covers 10 x 10 screen pixels and world (0, 0) is screen (512, 384).
    void SetUp() override {
        EngineTest::SetUp();
        // 2 x 2 cells of 3 x 3 pixels: bottom row red, green; top row blue, yellow.
        PixelImage sheet(6, 6);
        sheet.fill({0, 0, 3, 3}, RED);
        sheet.fill({3, 0, 3, 3}, GREEN);
        sheet.fill({0, 3, 3, 3}, BLUE);
        sheet.fill({3, 3, 3, 3}, YELLOW);
        // Both images must be on disk before a test asks the resources for them.
        writeImage("art/sheet", sheet);
        writeImage("art/white", PixelImage(4, 4, WHITE));
        scene("Main", [this](engine::SceneBuilder& s) {
            s.object("camera").add<engine::Camera>(3.84f).setBackgroundColour(engine::Colour::black());
            root = &s.object("root").object();
        });
        step(0.0);
    }

    // Cuts one cell by column and row, counted from the bottom left: cell(1, 0) takes pixels 3 to
    // 5 across and 0 to 2 up, the green one. At 10 pixels per unit it is 0.3 units wide, 30 pixels
    // on screen.
    engine::SpritePtr cell(int column, int row, Vec2 pivot) {
        return std::make_shared<engine::Sprite>(app().resources().texture("art/sheet"),
                                                PixelRect{column * 3, row * 3, 3, 3}, pivot, 10.0f);
    }

    // Adds the sprite to the running scene. The reference stays useful to tests that change the
    // renderer between captures.
    engine::SpriteRenderer& place(engine::SpritePtr sprite, Vec2 at, int order = 0) {
        engine::SceneObject& o = app().scene().createObject("sprite", root);
        o.setLocalPosition({at.x, at.y, 0});
        auto& r = o.addComponent<engine::SpriteRenderer>(std::move(sprite));
        r.setSortingOrder(order);
        return r;
    }
};

TEST_F(Rendering, SpritesAreCutWithYUpAndPlacedByTheirPivot) {
    place(cell(1, 0, {0, 0}), {0, 0});         // green, bottom-left corner on world (0, 0)
    place(cell(0, 1, {1, 1}), {0, 0});         // blue, top-right corner on world (0, 0)
    place(cell(1, 1, {0.5f, 0.5f}), {-2, 1});  // yellow, centred on (-2, 1)
    const PixelImage frame = app().captureFrame();
    EXPECT_EQ(frame.width(), 1024);
    EXPECT_EQ(frame.height(), 768);
    // Green should fill x from 512 to 541 and y from 384 to 413; the probes sit near two opposite
    // corners to catch a wrong size as well as a wrong place.
    EXPECT_EQ(frame.at(515, 387), GREEN);
    EXPECT_EQ(frame.at(540, 410), GREEN);
    EXPECT_EQ(frame.at(545, 387), BACKGROUND);  // the sprite is 30 pixels wide
    EXPECT_EQ(frame.at(509, 381), BLUE);
    EXPECT_EQ(frame.at(483, 356), BLUE);
    // Centred on (312, 484) and 30 pixels high, yellow ends below y = 500.
    EXPECT_EQ(frame.at(312, 484), YELLOW);
    EXPECT_EQ(frame.at(312, 500), BACKGROUND);
}

TEST_F(Rendering, ColourTintAlphaAndFlip) {
    auto white = app().resources().sprite("art/white");  // 4 x 4 pixels at 100 per unit: 4 screen pixels
    auto& tinted = place(white, {0, 0});
    // The tinted sprite is the first and so far sole child of the root.
    app().scene().require("root").child(0).setLocalScale({10, 10});  // now 40 x 40 screen pixels
    tinted.setColour({1, 0, 0, 1});
    EXPECT_EQ(app().captureFrame().at(512, 384), RED);
    tinted.setColour({0, 1, 0, 0.5f});
    const Rgba8 half = app().captureFrame().at(512, 384);
    // Green at half alpha over the black background gives about 127.5; the tolerance leaves the
    // rounding open.
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(half.r, 0);

    // Two-colour sprite (red left, green right); flipX swaps sides around the pivot.
    PixelImage halves(2, 1);
    halves.set(0, 0, RED);
    halves.set(1, 0, GREEN);
    auto texture = app().resources().createTexture(halves, "generated/halves");
    // One image pixel per unit makes this 200 screen pixels wide around (712, 584), so 50 to
    // either side is the middle of each half.
    auto& flipped = place(
        std::make_shared<engine::Sprite>(texture, PixelRect{0, 0, 2, 1}, Vec2{0.5f, 0.5f}, 1.0f), {2, 2}, 1);
    EXPECT_EQ(app().captureFrame().at(712 - 50, 584), RED);
    flipped.setFlipX(true);
    const PixelImage frame = app().captureFrame();
    EXPECT_EQ(frame.at(712 - 50, 584), GREEN);
    EXPECT_EQ(frame.at(712 + 50, 584), RED);
}

TEST_F(Rendering, SortingOrderDecidesOverlapAndScreenDrawablesComeOnTop) {
    // Placed first but given the higher order, so the order of creation cannot explain why green
    // wins.
    auto& green = place(cell(1, 0, {0.5f, 0.5f}), {0, 0}, 2);
    place(cell(0, 0, {0.5f, 0.5f}), {0, 0}, 1);
    EXPECT_EQ(app().captureFrame().at(512, 384), GREEN);
    green.setSortingOrder(0);
    EXPECT_EQ(app().captureFrame().at(512, 384), RED);

    auto& panel = app().scene().createObject("panel").addComponent<Panel>();
    panel.rect = {500, 370, 20, 20};
    panel.colour = {0, 0, 1, 1};
    panel.setSortingOrder(-100);  // a lower order still draws above the world
    EXPECT_EQ(app().captureFrame().at(512, 384), BLUE);
    panel.sceneObject().setActive(false);
    EXPECT_EQ(app().captureFrame().at(512, 384), RED);
    green.setEnabled(false);
    // Order 5 would put green on top if a disabled renderer were still drawn.
    green.setSortingOrder(5);
    EXPECT_EQ(app().captureFrame().at(512, 384), RED);
}

TEST_F(Rendering, AnimationPlayerCanBeGivenAndTakenAtRunTime) {
    // Three frames, red, green and blue, at 10 per second: each shows for 0.1 s and the loop lasts
    // 0.3 s.
    auto frames = std::make_shared<engine::SpriteAnimationController>(
        std::vector<engine::SpritePtr>{cell(0, 0, {0.5f, 0.5f}), cell(1, 0, {0.5f, 0.5f}),
                                       cell(0, 1, {0.5f, 0.5f})},
        10.0f);
    auto& renderer = place(cell(1, 1, {0.5f, 0.5f}), {0, 0});
    auto& player = renderer.sceneObject().addComponent<engine::SpriteAnimationPlayer>();
    step(0.01);
    EXPECT_EQ(app().captureFrame().at(512, 384), YELLOW);  // no controller: the renderer's own sprite

    player.setController(frames);
    // The first frame is set at once, before any time passes.
    EXPECT_EQ(renderer.sprite(), frames->frame(0));
    step(0.05);
    EXPECT_EQ(renderer.sprite(), frames->frame(0));
    // The controller has now run for 0.05 + 0.06 = 0.11 s, just past the first change. The next
    // steps reach 0.21 s, the blue frame, and 0.31 s, back at the start. Staying off the exact
    // multiples of 0.1 keeps rounding out of the result.
    step(0.06);
    EXPECT_EQ(renderer.sprite(), frames->frame(1));
    step(0.1);
    EXPECT_EQ(app().captureFrame().at(512, 384), BLUE);
    step(0.1);
    EXPECT_EQ(renderer.sprite(), frames->frame(0));  // loops

    player.clearController();
    step(0.3);
    EXPECT_EQ(renderer.sprite(), frames->frame(0));  // stays as it was
    EXPECT_EQ(player.controller(), nullptr);
    // 0.35 s at 10 frames per second is frame 3, which wraps to 0 in a loop of three.
    EXPECT_EQ(frames->frameIndexAt(0.35), 0u);
    EXPECT_THROW(engine::SpriteAnimationController({}, 10.0f), std::invalid_argument);
}

// With the software renderer, a picture that stays as it is is drawn from a ready-made copy from its
// second frame on; the copy must look like the first, slow way.
TEST_F(Rendering, ReadyMadeCopiesLookLikeTheDirectDrawing) {
    // Red rises with x and green with y, so a shifted or mirrored copy shows up as wrong colours.
    // The half-transparent middle column tests blending too.
    PixelImage odd(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            odd.set(x, y,
                    Rgba8{static_cast<std::uint8_t>(50 * x), static_cast<std::uint8_t>(80 * y), 200,
                          static_cast<std::uint8_t>(x == 2 ? 128 : 255)});
        }
    }
    auto texture = app().resources().createTexture(odd, "generated/odd");
    // An off-centre pivot and about 43.5 screen pixels per image pixel put the edges between whole
    // pixels, where the two ways of drawing are most likely to differ.
    auto sprite = std::make_shared<engine::Sprite>(texture, PixelRect{0, 0, 5, 3}, Vec2{0.3f, 0.6f}, 2.3f);
    place(sprite, {-1.0f, 0.5f}).setColour({0.8f, 0.6f, 1.0f, 0.7f});
    place(sprite, {1.3f, -0.7f}).setFlipX(true);
    auto& both = place(sprite, {0.1f, 1.9f});
    both.setFlipX(true);
    both.setFlipY(true);
    place(sprite, {2.0f, 2.0f});
    const PixelImage direct = app().captureFrame();
    // Stops the test if there is no cache, as the next line reads through the pointer.
    ASSERT_NE(app().softwareSpriteCache(), nullptr);
    EXPECT_EQ(app().softwareSpriteCache()->readyCount(), 0u);
    // This frame's picture is dropped; the comparison uses the one after it, when the copies are
    // in use.
    app().captureFrame();
    const PixelImage copied = app().captureFrame();
    EXPECT_EQ(app().softwareSpriteCache()->readyCount(), 4u);  // the tinted, the two flipped, the scaled
    int differing = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            const Rgba8 d = direct.at(x, y);
            const Rgba8 c = copied.at(x, y);
            // Two levels of difference per channel pass as rounding. The channels are widened to
            // int before the subtraction, so a negative difference does not wrap.
            if (std::abs(d.r - c.r) > 2 || std::abs(d.g - c.g) > 2 || std::abs(d.b - c.b) > 2) {
                // Reports the first five pixels and just counts the rest; a misplaced copy could
                // otherwise print many thousands of messages.
                if (++differing <= 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << "): direct " << int(d.r) << "," << int(d.g)
                                  << "," << int(d.b) << " copy " << int(c.r) << "," << int(c.g) << ","
                                  << int(c.b);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Rendering, FrameIsSavedAsAPng) {
    place(cell(0, 1, {0.5f, 0.5f}), {1, 1});
    const auto file = outputFolder() / "frame.png";
    app().saveFramePng(file);
    const PixelImage saved = PixelImage::loadPng(file);
    EXPECT_EQ(saved.width(), 1024);
    EXPECT_EQ(saved.height(), 768);
    // World (1, 1) is 100 pixels right of and above the middle. If saving and loading disagreed on
    // the order of rows, blue would turn up around y = 283 instead.
    EXPECT_EQ(saved.at(612, 484), BLUE);
    EXPECT_EQ(saved.at(10, 10), BACKGROUND);
}

TEST_F(Rendering, SpriteRectangleOutsideTheImageIsAnErrorNamingIt) {
    try {
        // The sheet is 6 pixels wide, and a cut of 3 starting at x = 4 would need 7.
        engine::Sprite(app().resources().texture("art/sheet"), PixelRect{4, 0, 3, 3});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The message must carry the image's name in quotes, so that whoever reads the error can
        // find the image.
        EXPECT_THAT(e.what(), testing::HasSubstr("\"art/sheet\""));
    }
}

}  // namespace
