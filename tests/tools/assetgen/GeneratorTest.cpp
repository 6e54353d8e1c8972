// The generator run in-process: it makes the same bytes every time, refuses paths outside the catalog,
// sweeps out stale files, and its text and loop mixing behave as the pictures and tracks rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "assetgen/AssetCatalog.h"
#include "assetgen/AssetFiles.h"
#include "assetgen/Generator.h"
#include "assetgen/audio/Synth.h"
#include "assetgen/raster/TextRenderer.h"

namespace fs = std::filesystem;

namespace {

// Runs the generator inside the test process and inspects the files it writes, refuses or removes,
// then checks line wrapping and loop mixing directly on the classes that do them. The fixture
// gives each generator test an empty folder of its own in out_; the text and synth tests write no
// files and do without it.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        out_ = fs::path(VERDALO_TEST_OUTPUT_DIR) / "assetgen" / info->name();
        // Emptied first, because files left by an earlier run would upset the checks that
        // something does not exist.
        fs::remove_all(out_);
        fs::create_directories(out_);
    }
    fs::path out_;
};

TEST_F(GeneratorTest, TheSameFileComesOutByteForByteEveryTime) {
    const assetgen::AssetGenerator generator(VERDALO_FONT_FILE);
    // One map cell, one Chinese tutorial page and one sound effect, so drawing, text and synthesis
    // are all covered. soundEffect returns nullptr for unused numbers; 18 is in the list.
    const std::string_view paths[] = {assets::CELL_ICONS[4].path, assets::TUTORIAL_PAGES_CN[5].path,
                                      assets::soundEffect(18)->path};
    for (auto path : paths) {
        generator.generate(path, out_ / "first");
        generator.generate(path, out_ / "second");
        const auto first = assetfiles::readBytes(out_ / "first" / std::string(path));
        // Two empty results would also compare equal, so emptiness is ruled out first.
        EXPECT_FALSE(first.empty()) << path;
        EXPECT_EQ(first, assetfiles::readBytes(out_ / "second" / std::string(path))) << path;
    }
}

TEST_F(GeneratorTest, PathsOutsideTheCatalogAreRefused) {
    const assetgen::AssetGenerator generator(VERDALO_FONT_FILE);
    // The game may look up a picture without its extension, but the generator takes just the full
    // catalog path.
    EXPECT_THROW(generator.generate("game/COIN", out_), std::invalid_argument);
    EXPECT_THROW(generator.generate("game/Unknown.png", out_), std::invalid_argument);
    // The refusal has to come before any folder is created.
    EXPECT_FALSE(fs::exists(out_ / "game"));
}

TEST_F(GeneratorTest, AMissingFontIsAnError) {
    EXPECT_THROW(assetgen::AssetGenerator(out_ / "no-such-font.ttf"), std::runtime_error);
}

TEST_F(GeneratorTest, StalePicturesAndSoundsAreRemovedOtherFilesKept) {
    const fs::path kept = out_ / std::string(assets::CELL_ICONS[1].path);
    const fs::path stale = out_ / "game/CellIcons/7_old.png";
    const fs::path staleSound = out_ / "game/audio/old.wav";
    const fs::path notes = out_ / "game/CellIcons/readme.txt";
    const fs::path font = out_ / std::string(assets::FONT_FILE);
    for (const auto& p : {kept, stale, staleSound, notes, font}) {
        fs::create_directories(p.parent_path());
        // The content is not a real picture or sound, so what is kept or removed depends on the
        // path alone.
        std::ofstream(p) << "x";
    }
    assetgen::AssetGenerator::removeStale(out_);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleSound));
    EXPECT_TRUE(fs::exists(notes));
    EXPECT_TRUE(fs::exists(font));
}

TEST(TextRendererTest, WrapsWordsAndCharactersKeepingPunctuationWithItsCharacter) {
    const assetgen::TextRenderer text(VERDALO_FONT_FILE);
    const auto english = text.wrap("Build a forest or a factory here.", 20, false, 120);
    ASSERT_GT(english.size(), 1u);
    std::string joined;
    for (const auto& line : english) {
        EXPECT_LE(text.lineWidth(line, 20, false), 120) << line;
        EXPECT_NE(line.front(), ' ');
        // Joining the lines with single spaces must give back the sentence, which shows that no
        // word is lost and that the space at a break is dropped.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "Build a forest or a factory here.");

    const std::string chinese = "清理后变为建设用地。可以建造森林或工厂。";
    // Trying many widths moves the breaks through the text, so that the full stop gets its chance
    // to fall at a line start.
    for (int width = 60; width <= 200; width += 10) {
        std::string again;
        for (const auto& line : text.wrap(chinese, 20, false, width)) {
            EXPECT_FALSE(line.starts_with("。")) << width;
            again += line;
        }
        EXPECT_EQ(again, chinese) << width;
    }
    // At 500 px both words would fit on one line, so the break comes from the newline.
    EXPECT_EQ(text.wrap("one\ntwo", 20, false, 500), (std::vector<std::string>{"one", "two"}));
}

TEST(SynthTest, ALoopingMixCarriesANoteOverTheEndIntoTheStart) {
    constexpr int RATE = 1000;
    assetgen::synth::Voice voice;
    voice.envelope = {0.0001, 0.0, 1.0, 0.0001};
    voice.gain = 1.0;
    assetgen::synth::Mix loop(1000, RATE, true);
    // The note runs from 0.9 s to 1.1 s in a buffer of one second, so its last 0.1 s lies beyond
    // the end. At 1000 samples per second, index 50 of the loop stands for 1.05 s, inside that
    // tail.
    loop.note(0.9, 0.2, 5.0, voice);
    assetgen::synth::Mix once(1000, RATE, false);
    once.note(0.9, 0.2, 5.0, voice);
    const auto looped = loop.samples();
    const auto cut = once.samples();
    EXPECT_NE(looped[50], 0.0f);
    EXPECT_EQ(cut[50], 0.0f);
    // Before the end of the buffer, looping must not change the note.
    EXPECT_FLOAT_EQ(looped[950], cut[950]);
    // The sine runs on across the seam as if the buffer went on.
    EXPECT_NEAR(looped[50], std::sin(2 * M_PI * 5.0 * 0.15), 1e-3);
}

}  // namespace
