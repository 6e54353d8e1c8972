/*
 * Checks how UI images reach the screen by capturing frames and examining their pixels: partial
 * fills, tints, alpha from nested groups, and sliced borders. Each fixture writes a small picture
 * whose colours mark its parts, so counting one colour along a line tells which part was drawn and
 * how wide. A test builds its UI first, then changes components if needed, and captures last.
 * Positions and sizes are given in canvas units that equal frame pixels here.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::CanvasGroup;
using engine::Colour;
using engine::FillOrigin;
using engine::Image;
using engine::ObjectBuilder;
using engine::PixelImage;
using engine::PixelRect;
using engine::Rgba8;
using engine::UiRect;
using enginetest::countPixels;
using enginetest::isLit;

class UiImages : public enginetest::UiTest {
protected:
    engine::SpritePtr bar;

    void SetUp() override {
        UiTest::SetUp();
        // A 20 x 4 picture: its left half green, its right half blue, so a cut shows which part is drawn.
        PixelImage picture(20, 4);
        picture.fill({0, 0, 10, 4}, Rgba8{0, 255, 0, 255});
        picture.fill({10, 0, 10, 4}, Rgba8{0, 0, 255, 255});
        writeImage("ui/bar", picture);
    }
};

// One fill setting and the pixels it must light along a single row of the bar. The picture is 20
// wide and the bar 400, so each picture column covers 20 pixels and the green half covers 200.
struct FillCase {
    const char* name;
    float amount;
    FillOrigin origin;
    int litColumns;
    // Tells a cut from a squeeze. A quarter from the left shows 100 green pixels; the whole
    // picture squeezed into that width would show 50.
    int greenColumns;
};

// Joins the picture written by UiImages with the parameter interface, so that each FillCase runs
// as a test with its own application.
class ImageFill : public UiImages, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, DrawsItsShareOfThePictureAndTheRectangle) {
    const FillCase& c = GetParam();
    buildUi([&](ObjectBuilder& canvas) {
        canvas.child("bar")
            .at(100, 100)
            .with<UiRect>(cornerRect(400, 40))
            .add<Image>(app().resources().sprite("ui/bar"));
    });
    auto& image = component<Image>("bar");
    image.setFillAmount(c.amount);
    image.setFillOrigin(c.origin);
    const PixelImage frame = app().captureFrame();
    // The row crosses the bar, which spans y from 100 to 140, and runs from x = 90 to 510. The
    // margin of 10 on either side would reveal drawing outside the rectangle.
    EXPECT_EQ(countPixels(frame, PixelRect{90, 120, 420, 1}, isLit), c.litColumns);
    EXPECT_EQ(countPixels(frame, PixelRect{90, 120, 420, 1}, [](Rgba8 p) { return p.g > 200; }),
              c.greenColumns);
    // The ten rows just below the bar must stay dark.
    EXPECT_EQ(countPixels(frame, PixelRect{90, 90, 420, 10}, isLit), 0);
}

// A quarter from the right lies wholly in the blue half, hence 100 lit and no green. An amount of
// 1.5 must look the same as 1. The last argument names each test after its case, so the names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFill,
                         ::testing::Values(FillCase{"full", 1.0f, FillOrigin::Left, 400, 200},
                                           FillCase{"quarterFromLeft", 0.25f, FillOrigin::Left, 100, 100},
                                           FillCase{"threeQuartersFromLeft", 0.75f, FillOrigin::Left, 300,
                                                    200},
                                           FillCase{"quarterFromRight", 0.25f, FillOrigin::Right, 100, 0},
                                           FillCase{"empty", 0.0f, FillOrigin::Left, 0, 0},
                                           FillCase{"clampedAboveOne", 1.5f, FillOrigin::Left, 400, 200}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(UiImages, TintAndGroupsMultiplyAlpha) {
    buildUi([](ObjectBuilder& canvas) {
        // An image without a sprite is drawn as a plain white rectangle, which makes the alpha
        // readable straight from the colour.
        canvas.child("plain").at(100, 100).with<UiRect>(cornerRect(50, 50)).with<Image>();
        canvas.child("tinted")
            .at(200, 100)
            .with<UiRect>(cornerRect(50, 50))
            .add<Image>()
            .setColour(Colour(1, 0, 0, 0.5f));
        canvas.child("group", [](ObjectBuilder& group) {
            group.with<CanvasGroup>(0.5f);
            group.child("inGroup").at(300, 100).with<UiRect>(cornerRect(50, 50)).with<Image>();
            group.child("nested", [](ObjectBuilder& nested) {
                nested.with<CanvasGroup>(0.5f)
                    .child("inBoth")
                    .at(400, 100)
                    .with<UiRect>(cornerRect(50, 50))
                    .with<Image>();
            });
        });
    });
    // Captures a new frame on each call, so changes of alpha made between calls are seen. The row
    // 125 and the columns used below are the middles of the 50 pixel squares.
    auto pixel = [&](int x) { return app().captureFrame().at(x, 125); };
    EXPECT_EQ(pixel(125), (Rgba8{255, 255, 255, 255}));
    // Half alpha over the black background gives about 255 x 0.5 = 128; the tolerance of 2 allows
    // for rounding.
    EXPECT_NEAR(pixel(225).r, 128, 2);
    EXPECT_EQ(pixel(225).g, 0);
    EXPECT_NEAR(pixel(325).r, 128, 2);
    // Both groups apply: 0.5 x 0.5 x 255 is about 64.
    EXPECT_NEAR(pixel(425).r, 64, 2);

    component<CanvasGroup>("group").setAlpha(0.0f);
    EXPECT_EQ(pixel(325).r, 0);
    // The nested group still has 0.5 of its own, but a factor of zero further up hides everything
    // below it.
    EXPECT_EQ(pixel(425).r, 0);
    component<CanvasGroup>("group").setAlpha(1.0f);
    // With the outer group at 1 the nested group's own 0.5 is left, so its setting was not changed
    // by the zero.
    EXPECT_NEAR(pixel(425).r, 128, 2);
}

// A 12 x 12 frame: a red rim 3 pixels wide (a blue corner pixel at the bottom left) around green.
class SlicedImages : public UiImages {
protected:
    void SetUp() override {
        UiImages::SetUp();
        PixelImage frame(12, 12, Rgba8{255, 0, 0, 255});
        frame.fill({3, 3, 6, 6}, Rgba8{0, 255, 0, 255});
        frame.set(0, 0, Rgba8{0, 0, 255, 255});
        writeImage("ui/frame", frame);
    }
    // Red pixels along a row or a column of the frame.
    int redAlong(const PixelImage& picture, PixelRect line) {
        // Excludes high green and blue as well as low red, so neither the middle, nor the marked
        // corner, nor white is counted as rim.
        return countPixels(picture, line, [](Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; });
    }
};

TEST_F(SlicedImages, BordersKeepTheirSizeWhileTheMiddleStretches) {
    buildUi([&](ObjectBuilder& canvas) {
        canvas.child("plain")
            .at(100, 100)
            .with<UiRect>(cornerRect(240, 120))
            .add<Image>(app().resources().sprite("ui/frame"));
        // Placed 300 higher than the plain one, so the lines counted for one image do not cross
        // the other.
        canvas.child("sliced")
            .at(100, 400)
            .with<UiRect>(cornerRect(240, 120))
            .add<Image>(engine::Sprite::sliced(*app().resources().sprite("ui/frame"), {3, 3, 3, 3}));
    });
    // The picture is 12 wide and the rectangle 240, so a picture pixel becomes 20 on screen. The
    // stretched rim is then 3 x 20 = 60 on each side, 120 for both.
    const PixelImage frame = app().captureFrame();
    // Stretched whole, the rim grows with the picture: 20 pixels a side across 240.
    EXPECT_EQ(redAlong(frame, PixelRect{90, 160, 260, 1}), 120);
    // Sliced, it stays 3 pixels on each side, across and up.
    EXPECT_EQ(redAlong(frame, PixelRect{90, 460, 260, 1}), 6);
    // The column runs through the middle of the width, so it meets just the lower and the upper
    // border.
    EXPECT_EQ(redAlong(frame, PixelRect{220, 390, 1, 140}), 6);
    // The corner's own pixel is drawn once, at the bottom-left corner of the rectangle.
    EXPECT_EQ(frame.at(100, 400), (Rgba8{0, 0, 255, 255}));
    // Counts over the whole sliced image, so a corner that was stretched or repeated would show as
    // more than one pixel.
    EXPECT_EQ(countPixels(frame, PixelRect{90, 390, 260, 140}, [](Rgba8 p) { return p.b > 200; }), 1);
}

TEST_F(SlicedImages, ARectangleSmallerThanItsBordersShrinksThemTogether) {
    buildUi([&](ObjectBuilder& canvas) {
        canvas.child("small")
            .at(100, 100)
            .with<UiRect>(cornerRect(4, 40))
            .add<Image>(engine::Sprite::sliced(*app().resources().sprite("ui/frame"), {3, 3, 3, 3}));
    });
    // The two borders need 6 pixels and have 4, so each is scaled by 4/6, from 3 to 2.
    const PixelImage frame = app().captureFrame();
    // Two borders of 3 in 4 pixels: 2 each, nothing of the middle across.
    EXPECT_EQ(redAlong(frame, PixelRect{90, 120, 30, 1}), 4);
}

TEST_F(SlicedImages, BordersThatLeaveNoMiddleAreRefused) {
    // No image is needed, since the test looks at sprites and not at a drawn frame.
    buildUi([](ObjectBuilder&) {});
    const auto frame = app().resources().sprite("ui/frame");
    // 6 on the left and 6 on the right use up the full width of 12. A negative border is refused
    // in the same way.
    EXPECT_THROW(engine::Sprite::sliced(*frame, {6, 0, 6, 0}), std::invalid_argument);
    EXPECT_THROW(engine::Sprite::sliced(*frame, {0, -1, 0, 0}), std::invalid_argument);
    // Slicing returns a new sprite and leaves its source as it was, so the source still has no
    // borders and can be used unsliced elsewhere.
    EXPECT_FALSE(frame->borders().any());
    EXPECT_EQ(engine::Sprite::sliced(*frame, {1, 2, 3, 4})->borders(), (engine::SliceBorders{1, 2, 3, 4}));
}

}  // namespace
