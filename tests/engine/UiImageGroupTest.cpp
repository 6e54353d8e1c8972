/*
 * Checks, by counting and sampling pixels of captured frames, how much of a picture a partly
 * filled Image draws and how alpha combines. The fill cases share one two-coloured picture written
 * in SetUp, which shows both how many columns are drawn and which part of the picture they come
 * from. The last test leaves the picture aside and follows alpha from a tint and through nested
 * groups.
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

struct FillCase {
    const char* name;
    float amount;
    FillOrigin origin;
    int litColumns;
    int greenColumns;
};

class ImageFill : public UiImages, public ::testing::WithParamInterface<FillCase> {};

// The 20-pixel picture is drawn 400 wide, so x 100 to 300 is green and 300 to 500 blue when the
// bar is full.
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
    // The row is one pixel high, so lit pixels equal columns. It reaches 10 pixels beyond both
    // ends of the bar, where spill would add to the count.
    EXPECT_EQ(countPixels(frame, PixelRect{90, 120, 420, 1}, isLit), c.litColumns);
    EXPECT_EQ(countPixels(frame, PixelRect{90, 120, 420, 1}, [](Rgba8 p) { return p.g > 200; }),
              c.greenColumns);
    EXPECT_EQ(countPixels(frame, PixelRect{90, 90, 420, 10}, isLit), 0);
}

// The picture is cut, not squeezed: a quarter from the left shows 100 columns, all green, where a
// squeezed picture would show 50. Three quarters add 100 blue columns to the 200 green, and a
// quarter from the right shows x 400 to 500, all blue.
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
    // Captures a frame per call, so a group alpha set between two calls takes effect.
    auto pixel = [&](int x) { return app().captureFrame().at(x, 125); };
    EXPECT_EQ(pixel(125), (Rgba8{255, 255, 255, 255}));
    EXPECT_NEAR(pixel(225).r, 128, 2);
    EXPECT_EQ(pixel(225).g, 0);
    EXPECT_NEAR(pixel(325).r, 128, 2);
    // The nested group multiplies with its parent: 0.5 x 0.5 x 255 is about 64.
    EXPECT_NEAR(pixel(425).r, 64, 2);

    component<CanvasGroup>("group").setAlpha(0.0f);
    EXPECT_EQ(pixel(325).r, 0);
    EXPECT_EQ(pixel(425).r, 0);
    component<CanvasGroup>("group").setAlpha(1.0f);
    EXPECT_NEAR(pixel(425).r, 128, 2);
}

}  // namespace
