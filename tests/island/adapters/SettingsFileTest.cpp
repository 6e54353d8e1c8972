/*
 * Checks that the player's and the island's settings survive a trip through settings.json, and
 * that a store hands them to its writer only after a real change. Fixture tests put bytes or
 * settings on disk, read them back through the same or a second SettingsFile and compare. Damaged
 * input is expected to move to a side file stamped with the injected clock, while the values that
 * could still be read stay in the result. The last tests drive PlayerSettingsStore with a lambda
 * or no writer at all, so no file is involved there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "adapters/SettingsFile.h"
#include "gamelib/save/FakeGame.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;

// The clock and the stamp in kept name the same moment and must change together: the count ends
// 25,689 seconds into its UTC day, which is 07:08:09.
const auto DAMAGE_TIME = std::chrono::system_clock::time_point(std::chrono::seconds(1709622489));

// A field whose value here differs from its default, such as fullscreen, numberNotation or
// offlineProgress, fails the equality checks if the write or the read drops it. A new setting
// needs its own line here to be covered.
PlayerSettings everythingChanged() {
    PlayerSettings s;
    // 0.25 is exact in binary, so the round trip can be compared with == and the written text
    // searched for 0.25.
    s.musicVolume = 0.25f;
    s.effectVolume = 0.0f;
    s.invertCameraX = true;
    s.invertCameraY = true;
    s.numberNotation = NumberNotation::SHORT;
    s.fullscreen = true;
    s.offlineProgress = true;
    return s;
}

class SettingsFileTest : public ::testing::Test {
protected:
    // folder and frontend stand before file because members are initialised in order of
    // declaration and file's constructor uses both.
    fs::path folder = freshFolder();
    RecordingFrontend frontend;
    // The third argument is the clock that stamps damaged files. Tests that build a second
    // SettingsFile leave it out, as they expect no damage there.
    SettingsFile file{frontend, folder.string(), [] { return DAMAGE_TIME; }};
    fs::path path = folder / "settings.json";
    fs::path kept = folder / "settings.json.unreadable-20240305T070809Z";
};

TEST_F(SettingsFileTest, AMissingFileIsTheDefaultsAndNothingIsWritten) {
    const SettingsFile::ReadResult read = file.read();
    EXPECT_EQ(read.settings, PlayerSettings{});
    // A missing file is told apart from a damaged one: both flags are false, and the read must not
    // create anything.
    EXPECT_FALSE(read.found);
    EXPECT_FALSE(read.damaged);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(PlayerSettings{}.offlineProgress);
}

TEST_F(SettingsFileTest, EverySettingRoundTripsBesideTheSaveWithoutTouchingIt) {
    // The save only has to come out unchanged, so its bytes need not be a real save.
    writeBytes(folder / "save.json", "the save");
    ASSERT_TRUE(file.write(everythingChanged()));
    EXPECT_EQ(readBytes(folder / "save.json"), "the save");
    // A finished write leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
    // The searches pin member names, spacing and the word for the notation. Renaming a member in
    // both writer and reader would pass the round trip but fail here.
    const std::string text = readBytes(path);
    EXPECT_NE(text.find("\"offlineProgress\": true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"musicVolume\": 0.25"), std::string::npos) << text;
    EXPECT_NE(text.find("\"numberNotation\": \"short\""), std::string::npos) << text;

    // A second instance knows nothing of the write, so its values must come from the disk.
    SettingsFile again{frontend, folder.string()};
    const SettingsFile::ReadResult read = again.read();
    EXPECT_TRUE(read.found);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.settings, everythingChanged());
}

// The island's own choice lives in the same file, beside the framework's settings.
TEST_F(SettingsFileTest, TheQuestTextsChoiceRoundTripsAndAWrongValueIsDamage) {
    EXPECT_FALSE(file.read().island.originalQuestTexts);
    IslandSettings original;
    original.originalQuestTexts = true;
    // write() takes only PlayerSettings, so the island's part has to be handed over before it to
    // land in the same JSON.
    file.setIsland(original);
    ASSERT_TRUE(file.write(everythingChanged()));
    EXPECT_NE(readBytes(path).find("\"questTexts\": \"original\""), std::string::npos) << readBytes(path);
    SettingsFile again{frontend, folder.string()};
    const SettingsFile::ReadResult read = again.read();
    EXPECT_FALSE(read.damaged);
    EXPECT_TRUE(read.island.originalQuestTexts);
    EXPECT_EQ(read.settings, everythingChanged());
    // Another write keeps the choice read.
    ASSERT_TRUE(again.write(PlayerSettings{}));
    EXPECT_NE(readBytes(path).find("\"questTexts\": \"original\""), std::string::npos);

    // One unknown word beside one good number: only questTexts falls back to its default, and 0.3
    // is kept.
    writeBytes(path, R"({"questTexts": "klingon", "musicVolume": 0.3})");
    const SettingsFile::ReadResult damaged = file.read();
    EXPECT_TRUE(damaged.damaged);
    // file was given true above, so false shows that the old choice does not leak into the result
    // of a damaged read.
    EXPECT_FALSE(damaged.island.originalQuestTexts);
    EXPECT_FLOAT_EQ(damaged.settings.musicVolume, 0.3f);
    // Without an island part the member is still written, with the word for the default.
    EXPECT_EQ(SettingsFile::toJsonText(PlayerSettings{}).find("\"questTexts\": \"gameLanguage\"") !=
                  std::string::npos,
              true);
}

TEST_F(SettingsFileTest, TheKeyTableAndTheAccessSettingsRoundTrip) {
    IslandSettings island;
    island.keys = {{"quests", "J"}, {"save", "F6"}, {"zoomIn", "Keypad +"}};
    island.textSizePercent = 150;
    island.colourBlindSafe = true;
    island.reducedMotion = true;
    file.setIsland(island);
    ASSERT_TRUE(file.write(everythingChanged()));
    const std::string text = readBytes(path);
    EXPECT_NE(text.find(R"("textSize": 150)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("save": "F6")"), std::string::npos) << text;

    SettingsFile again{frontend, folder.string()};
    const SettingsFile::ReadResult read = again.read();
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.island, island);
    // The scale is the percentage over a hundred: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(read.island.textScale(), 1.5f);
    EXPECT_EQ(read.settings, everythingChanged());
    // The framework's settings written again keep the island's.
    ASSERT_TRUE(again.write(PlayerSettings{}));
    SettingsFile third(frontend, folder.string());
    EXPECT_EQ(third.read().island, island);

    const IslandSettings defaults;
    EXPECT_EQ(defaults.textSizePercent, 100);
    EXPECT_FALSE(defaults.colourBlindSafe || defaults.reducedMotion);
    EXPECT_TRUE(defaults.keys.empty());
}

TEST_F(SettingsFileTest, AWrongKeyTableOrTextSizeIsDamageAndTheRestStays) {
    struct Damage {
        const char* bytes;
        // How many entries of the key table survive the read.
        std::size_t keysKept;
        int textSize;
    };
    // A bad member costs only itself. 110 is not an accepted size and becomes 100 while the F6 key
    // stays; a list in place of the key table leaves no keys but keeps 125; in the fourth row one
    // of three keys is kept, and 150 with it.
    const Damage cases[] = {
        {R"({"textSize": 110, "keys": {"save": "F6"}})", 1, 100},
        {R"({"textSize": "big", "reducedMotion": true})", 0, 100},
        {R"({"keys": ["F6"], "textSize": 125})", 0, 125},
        {R"({"keys": {"save": 6, "quests": "J", "tutorial": ""}, "textSize": 150})", 1, 150},
        {R"({"colourBlindSafe": "yes", "textSize": 125})", 0, 125},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The clock stands still, so each row produces the same side name and the previous row's
        // file must go first. Removing a file that does not exist is no error.
        fs::remove(kept);
        writeBytes(path, c.bytes);
        const SettingsFile::ReadResult read = file.read();
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(read.island.keys.size(), c.keysKept);
        EXPECT_EQ(read.island.textSizePercent, c.textSize);
        EXPECT_FALSE(read.island.colourBlindSafe);
        EXPECT_EQ(readBytes(kept), c.bytes);
    }
}

TEST_F(SettingsFileTest, MembersOfOtherVersionsAreWrittenBackAndMissingOnesAreDefaults) {
    // colourBlindMode is a member this reader does not know: no damage, but it has to be
    // remembered for the next write.
    writeBytes(path, R"({"musicVolume": 0.5, "colourBlindMode": "deuteranopia"})");
    const SettingsFile::ReadResult read = file.read();
    EXPECT_FALSE(read.damaged);
    EXPECT_FLOAT_EQ(read.settings.musicVolume, 0.5f);
    // effectVolume is absent from the text and gets its default, not zero.
    EXPECT_FLOAT_EQ(read.settings.effectVolume, PlayerSettings::DEFAULT_EFFECT_VOLUME);
    PlayerSettings changed = read.settings;
    changed.invertCameraX = true;
    ASSERT_TRUE(file.write(changed));
    EXPECT_NE(readBytes(path).find("\"colourBlindMode\": \"deuteranopia\""), std::string::npos);
}

TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideByteForByteAndWhatReadsCleanlyStays) {
    struct Damage {
        const char* bytes;
        float musicVolume;  // what survives of it
    };
    // The first row contains a complete 0.3 and still loses it, because text that does not parse
    // yields nothing. In the third and fifth rows the JSON is whole, so only the wrong member
    // falls back.
    const Damage cases[] = {
        {"{\"musicVolume\": 0.3, ", PlayerSettings::DEFAULT_MUSIC_VOLUME},  // cut short
        {"[1, 2]", PlayerSettings::DEFAULT_MUSIC_VOLUME},                   // not an object
        {"{\"musicVolume\": 0.3, \"fullscreen\": \"yes\"}", 0.3f},          // a wrong kind
        {"{\"musicVolume\": 7}", PlayerSettings::DEFAULT_MUSIC_VOLUME},     // out of range
        {"{\"numberNotation\": \"roman\", \"musicVolume\": 0.3}", 0.3f},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.bytes);
        fs::remove(kept);
        writeBytes(path, c.bytes);
        const SettingsFile::ReadResult read = file.read();
        EXPECT_TRUE(read.damaged);
        EXPECT_FLOAT_EQ(read.settings.musicVolume, c.musicVolume);
        EXPECT_FALSE(read.settings.fullscreen);
        EXPECT_EQ(read.settings.numberNotation, NumberNotation::FULL);
        // The damaged file is moved rather than copied, so its name is free for the next write.
        EXPECT_FALSE(fs::exists(path));
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(readBytes(kept), c.bytes);
        // The count stays at one in every round, so entries for side files removed earlier must
        // not pile up.
        ASSERT_EQ(file.keptDamagedFiles().size(), 1u);
        EXPECT_EQ(file.keptDamagedFiles()[0], kept.string());
    }
    EXPECT_FALSE(frontend.linesWith("[SettingsFile] error: settings damaged").empty());
}

TEST(PlayerSettingsStore, WritesOnlyWhenAskedAfterAChangeAndKeepsAFailedWriteForLater) {
    int writes = 0;
    bool writerWorks = false;
    PlayerSettings written;
    // The lambda captures by reference, so switching writerWorks later turns the same writer from
    // failing to working.
    PlayerSettingsStore store(PlayerSettings{}, [&](const PlayerSettings& s) {
        ++writes;
        written = s;
        return writerWorks;
    });
    // Setting a value to what it already is does not count as a change.
    store.edit([](PlayerSettings& s) { s.musicVolume = PlayerSettings::DEFAULT_MUSIC_VOLUME; });
    EXPECT_FALSE(store.hasUnsavedChanges()) << "no change, nothing to write";
    const uint64_t before = store.revision();
    store.edit([](PlayerSettings& s) { s.musicVolume = 0.1f; });
    store.edit([](PlayerSettings& s) { s.musicVolume = 0.2f; });
    // Each edit that changes something raises the revision by one, yet neither calls the writer.
    EXPECT_EQ(store.revision(), before + 2);
    EXPECT_EQ(writes, 0);
    // The failed write is the first call; the change stays pending so that a later save can try
    // again.
    EXPECT_FALSE(store.saveIfChanged());
    EXPECT_TRUE(store.hasUnsavedChanges());
    writerWorks = true;
    EXPECT_TRUE(store.saveIfChanged());
    EXPECT_FLOAT_EQ(written.musicVolume, 0.2f);
    // With nothing pending, saving reports success without calling the writer, so the count ends
    // at two: one failed call and one that worked.
    EXPECT_TRUE(store.saveIfChanged());
    EXPECT_EQ(writes, 2);

    // Volumes outside [0, 1] are not taken.
    store.edit([](PlayerSettings& s) { s.effectVolume = 3.0f; });
    EXPECT_FLOAT_EQ(store.current().effectVolume, PlayerSettings::DEFAULT_EFFECT_VOLUME);
}

TEST(PlayerSettingsStore, TellsOfADamagedFileOnce) {
    // The two stores differ only in the last argument, the damage flag. Nothing is saved here, so
    // the writer can be null.
    PlayerSettingsStore damaged(PlayerSettings{}, nullptr, true, true);
    EXPECT_TRUE(damaged.takeDamageNotice());
    // Taking the notice clears it, so the player is told once.
    EXPECT_FALSE(damaged.takeDamageNotice());
    PlayerSettingsStore clean(PlayerSettings{}, nullptr, true, false);
    EXPECT_FALSE(clean.takeDamageNotice());
}

}  // namespace
