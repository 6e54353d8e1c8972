/*
 * Checks text drawing through the pixels of captured frames, the line counts and rectangles that
 * Text reports, and the counters that show when rendering or measuring is repeated. The drawing
 * tests build a small canvas, capture a frame and count lit pixels inside and outside the text's
 * rectangle, with y growing upwards. The caching tests step the application and compare counters
 * with a baseline taken after the first render. The font tests go to the resource store and expect
 * errors that name the file or object concerned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "UiTestSupport.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

namespace {

using engine::Colour;
using engine::ObjectBuilder;
using engine::PixelRect;
using engine::Text;
using engine::TextAlign;
using enginetest::countPixels;
using enginetest::isLit;
using enginetest::SYSTEM_FONT;

class TextRendering : public enginetest::UiTest {
protected:
    // One white label of 28 units in a 300 x 60 rectangle.
    Text& label(const char* text) {
        buildUi([text](ObjectBuilder& canvas) {
            canvas.child("label")
                .with<engine::UiRect>(cornerRect(300, 60))
                .with<Text>(text, 28.0f, Colour::white());
        });
        return component<Text>("label");
    }
};

TEST_F(TextRendering, ChineseAndEnglishDrawInsideTheirRectangles) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("chinese")
            .at(100, 500)
            .with<engine::UiRect>(cornerRect(300, 60))
            .with<Text>("你好，世界", 32.0f, Colour::white(), TextAlign::MiddleLeft);
        canvas.child("english")
            .at(100, 300)
            .with<engine::UiRect>(cornerRect(300, 60))
            .with<Text>("Hello there", 32.0f, Colour::white(), TextAlign::MiddleLeft);
    });
    const engine::PixelImage frame = app().captureFrame();
    // The rectangle holds 300 x 60 = 18,000 pixels, so 300 lit ones is a low bar: it proves that
    // glyphs were drawn without depending on their exact shapes.
    EXPECT_GT(countPixels(frame, PixelRect{100, 500, 300, 60}, isLit), 300);
    EXPECT_GT(countPixels(frame, PixelRect{100, 300, 300, 60}, isLit), 300);
    // Nothing between or around them.
    EXPECT_EQ(countPixels(frame, PixelRect{100, 380, 300, 100}, isLit), 0);
    EXPECT_EQ(countPixels(frame, PixelRect{420, 250, 500, 400}, isLit), 0);
    EXPECT_EQ(component<Text>("chinese").renderedLineCount(), 1);
}

TEST_F(TextRendering, WrapsInsideItsWidthAndBreaksLines) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("wrapped")
            .at(100, 300)
            .with<engine::UiRect>(cornerRect(120, 300))
            .with<Text>("天气很好，我们一起去公园散步吧", 24.0f, Colour::white(), TextAlign::UpperLeft);
        canvas.child("unwrapped").at(500, 300).with<engine::UiRect>(cornerRect(120, 300));
        canvas.child("breaks")
            .at(700, 300)
            .with<engine::UiRect>(cornerRect(300, 300))
            .with<Text>("first\nsecond", 24.0f, Colour::white(), TextAlign::UpperLeft);
    });
    auto& unwrapped = object("unwrapped")
                          .addComponent<Text>("天气很好，我们一起去公园散步吧", 24.0f, Colour::white(),
                                              TextAlign::UpperLeft);
    unwrapped.setWraps(false);
    const engine::PixelImage frame = app().captureFrame();
    const Text& wrapped = component<Text>("wrapped");
    // Fifteen full-width characters at 24 units need about 360 units, three times the 120
    // available, hence at least three lines.
    EXPECT_GE(wrapped.renderedLineCount(), 3);
    EXPECT_LE(wrapped.renderedRect().width, 120.0f);
    // The strip runs from x 221, just past the right edge at 220, to 471, short of the unwrapped
    // text that starts at 500.
    EXPECT_EQ(countPixels(frame, PixelRect{221, 300, 250, 300}, isLit), 0);
    EXPECT_EQ(unwrapped.renderedLineCount(), 1);
    EXPECT_GT(unwrapped.renderedRect().width, 120.0f);
    EXPECT_EQ(component<Text>("breaks").renderedLineCount(), 2);
    // Upper alignment: the text hangs from the rectangle's top edge.
    EXPECT_GT(countPixels(frame, PixelRect{100, 570, 120, 30}, isLit), 0);
    EXPECT_EQ(countPixels(frame, PixelRect{100, 300, 120, 100}, isLit), 0);
}

TEST_F(TextRendering, AlignmentPlacesTheTextInItsRectangle) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("left")
            .at(100, 500)
            .with<engine::UiRect>(cornerRect(600, 50))
            .with<Text>("Aligned", 30.0f, Colour::white(), TextAlign::MiddleLeft);
        canvas.child("right")
            .at(100, 300)
            .with<engine::UiRect>(cornerRect(600, 50))
            .with<Text>("Aligned", 30.0f, Colour::white(), TextAlign::MiddleRight);
    });
    const engine::PixelImage frame = app().captureFrame();
    // The strips cover the outer 150 pixels at either end of the 600-wide rectangle, x 100 to 250
    // and x 550 to 700. Checking one end lit and the other dark tells the two alignments apart.
    EXPECT_GT(countPixels(frame, PixelRect{100, 500, 150, 50}, isLit), 0);
    EXPECT_EQ(countPixels(frame, PixelRect{550, 500, 150, 50}, isLit), 0);
    EXPECT_EQ(countPixels(frame, PixelRect{100, 300, 150, 50}, isLit), 0);
    EXPECT_GT(countPixels(frame, PixelRect{550, 300, 150, 50}, isLit), 0);
}

TEST_F(TextRendering, UnchangedTextMakesNoTextureAgain) {
    // The local variable hides the method of the same name from its own initialiser, so the call
    // has to go through this.
    Text& label = this->label("数量 1200");
    steps(10);
    EXPECT_EQ(label.renderCount(), 1u);
    // Taken after the first render, so that texture is part of the baseline and the final +2
    // counts the later renders alone.
    const auto texturesBefore = app().resources().createdTextureCount();
    steps(30);
    EXPECT_EQ(label.renderCount(), 1u);
    EXPECT_EQ(app().resources().createdTextureCount(), texturesBefore);

    // The same text set again, and a fade, cost nothing; new text and another colour render again.
    label.setText("数量 1200");
    label.setColour(Colour::white().withAlpha(0.4f));
    steps(3);
    EXPECT_EQ(label.renderCount(), 1u);
    label.setText("数量 1300");
    steps(3);
    EXPECT_EQ(label.renderCount(), 2u);
    label.setColour(Colour(1.0f, 0.0f, 0.0f, 0.4f));
    steps(3);
    EXPECT_EQ(label.renderCount(), 3u);
    EXPECT_EQ(app().resources().createdTextureCount(), texturesBefore + 2);
}

TEST_F(TextRendering, TheSameTextGivenAgainIsNeitherMeasuredNorDrawnAgain) {
    Text& label = this->label("2000");
    step();
    const engine::Font& font = *app().resources().defaultFont();
    // Measured before the counter is read, so the loop below must get its width without another
    // measurement.
    const float width = label.measureWidth();
    const std::uint64_t measured = font.measureCount();
    // A step in which nothing changed is expected to present no frame, so this count has to stand
    // still over the five steps.
    const std::int64_t presented = app().presentedFrameCount();
    for (int frame = 0; frame < 5; ++frame) {
        label.setText("2000");
        EXPECT_EQ(label.measureWidth(), width);
        step();
    }
    EXPECT_EQ(font.measureCount(), measured);
    EXPECT_EQ(app().presentedFrameCount(), presented);
    EXPECT_EQ(label.renderCount(), 1u);
    // Another text or size is measured anew.
    label.setText("20001");
    EXPECT_GT(label.measureWidth(), width);
    // Five digits at half of 28 units are about as wide as two and a half at full size, so this is
    // less than the width of the four digits of 2000.
    label.setFontSize(14.0f);
    EXPECT_LT(label.measureWidth(), width);
    EXPECT_EQ(font.measureCount(), measured + 2);
}

TEST_F(TextRendering, FadedTextDrawsFainter) {
    buildUi([](ObjectBuilder& canvas) {
        canvas.child("label")
            .at(100, 300)
            .with<engine::UiRect>(cornerRect(400, 80))
            .with<Text>("保存成功！", 48.0f, Colour::white(), TextAlign::MiddleLeft);
    });
    // Captures a new frame on each call, so a colour set in between shows. countPixels serves as a
    // loop over the rectangle: the callback keeps the highest red value and returns false, and the
    // count is thrown away.
    auto brightest = [&] {
        const engine::PixelImage frame = app().captureFrame();
        int best = 0;
        countPixels(frame, PixelRect{100, 300, 400, 80}, [&](engine::Rgba8 p) {
            best = std::max(best, static_cast<int>(p.r));
            return false;
        });
        return best;
    };
    EXPECT_GT(brightest(), 240);
    component<Text>("label").setColour(Colour::white().withAlpha(0.5f));
    // White at half alpha over a black background gives 0.5 x 255 = 127.5; the margin of 3 allows
    // for rounding.
    EXPECT_NEAR(brightest(), 128, 3);
}

class MissingFont : public enginetest::EngineTest {};

TEST_F(MissingFont, IsAnErrorNamingEveryPathTried) {
    try {
        app().resources().font({"fonts/missing.ttc", "/nonexistent/fonts/wqy-microhei.ttc"});
        FAIL() << "no error";
    } catch (const engine::ResourceError& error) {
        const std::string message = error.what();
        // A relative candidate is reported with the assets folder in front, an absolute one as it
        // was given.
        EXPECT_THAT(message, ::testing::HasSubstr((assetsFolder() / "fonts/missing.ttc").string()));
        EXPECT_THAT(message, ::testing::HasSubstr("/nonexistent/fonts/wqy-microhei.ttc"));
    }
}

TEST_F(MissingFont, FallsBackToTheNextCandidate) {
    const auto font = app().resources().font({"fonts/missing.ttc", SYSTEM_FONT});
    EXPECT_EQ(font->path(), SYSTEM_FONT);
    EXPECT_EQ(app().resources().font({SYSTEM_FONT}), font);
}

TEST_F(MissingFont, FileThatIsNotAFontIsAnErrorNamingIt) {
    std::filesystem::create_directories(assetsFolder() / "fonts");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the font is loaded from it.
    std::ofstream(assetsFolder() / "fonts/broken.ttc") << "not a font";
    EXPECT_THAT([&] { app().resources().font({"fonts/broken.ttc"}); },
                ::testing::ThrowsMessage<engine::ResourceError>(::testing::HasSubstr("broken.ttc")));
}

TEST_F(MissingFont, TextWithoutAnyFontIsAnErrorNamingIt) {
    scene("Ui", [](engine::SceneBuilder& s) {
        s.object("Canvas", [](ObjectBuilder& canvas) {
            canvas.with<engine::Canvas>().child("title").with<engine::UiRect>().with<Text>("[ 标题 ]");
        });
    });
    EXPECT_THAT([&] { step(); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("Canvas/title")));
}

}  // namespace
