/*
 * Checks how player settings travel between memory and settings.json, and what a read does with
 * members it cannot use. Each test writes the file either through PlayerSettingsFile or as raw
 * bytes, then compares the returned settings, the damage flag and the game's own member. That
 * member lives in HiveMembers, which the settings file fills on read and asks on write, so its
 * value is shared state between the fixture and the file. Members another version wrote are
 * carried from a read to the next write.
 */
#include "gamelib/save/file/PlayerSettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gamelib/save/FakeGame.h"

namespace {

namespace fs = std::filesystem;
using namespace fakegame;

// CN is left out on purpose of the tests below: a file naming it must count as damaged.
const GameLanguages LANGUAGES({{Language::EN, "EN", "English"}, {Language{2}, "DE", "Deutsch"}});

// A game's member of its own: a whole number, 3 by default.
struct HiveMembers : IGameSettingsMembers {
    std::vector<std::string> memberNames() const override { return {"hives"}; }
    // The default is set before reading, so an absent or unreadable member leaves 3 and not the
    // value of an earlier read. The returned flag separates the two: absent is no damage, while
    // text in place of a number is.
    bool readMembers(const SettingsMembers& file, PlayerSettings&) override {
        hives = 3;
        return file.readInteger("hives", hives);
    }
    void resetMembers() override { hives = 3; }
    void writeMembers(const PlayerSettings&, SettingsMembers& file) const override {
        file.setInteger("hives", hives);
    }
    int64_t hives = 3;
};

class PlayerSettingsFileTest : public ::testing::Test {
protected:
    // The order of these members matters: file is built from folder, frontend and hives, and C++
    // initializes members in the order they are declared.
    fs::path folder = freshFolder();
    RecordingFrontend frontend;
    HiveMembers hives;
    PlayerSettingsFile file{frontend, folder.string(), SaveFile::systemClock(), &hives, LANGUAGES};
    fs::path path = folder / "settings.json";
};

TEST_F(PlayerSettingsFileTest, VolumesNotationLanguageAndTheGamesMembersRoundTrip) {
    PlayerSettings settings;
    settings.musicVolume = 0.3f;
    settings.effectVolume = 1.0f;
    settings.numberNotation = NumberNotation::SHORT;
    settings.languageCode = "DE";
    hives.hives = 12;
    ASSERT_TRUE(file.write(settings));
    EXPECT_EQ(readBytes(path), file.jsonText(settings));
    // The exact text pins the format: members in alphabetical order with the game's own sorted
    // among them, two blanks of indent, a closing line break, and 0.3f written as 0.3 without
    // float noise.
    EXPECT_EQ(
        readBytes(path),
        "{\n  \"effectVolume\": 1.0,\n  \"hives\": 12,\n  \"language\": \"DE\",\n  \"musicVolume\": 0.3,\n"
        "  \"numberNotation\": \"short\"\n}\n");

    // A second object still holding 3, so that 12 can come from nowhere but the file.
    HiveMembers other;
    PlayerSettingsFile again{frontend, folder.string(), SaveFile::systemClock(), &other, LANGUAGES};
    const PlayerSettingsFile::ReadResult read = again.read();
    EXPECT_TRUE(read.found);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.settings.musicVolume, 0.3f);
    EXPECT_EQ(read.settings.numberNotation, NumberNotation::SHORT);
    EXPECT_EQ(read.settings.languageCode, "DE");
    EXPECT_EQ(other.hives, 12);
}

TEST_F(PlayerSettingsFileTest, AnotherVersionsMembersAreWrittenBackAsFound) {
    writeBytes(path, "{\"musicVolume\": 0.5, \"later\": {\"a\": [1, 2]}}");
    ASSERT_FALSE(file.read().damaged);
    EXPECT_EQ(hives.hives, 3) << "absent: the game's default";
    // The read above must come first, because it is what makes the file object remember "later".
    // The settings written here know nothing of it.
    ASSERT_TRUE(file.write(PlayerSettings{}));
    EXPECT_NE(readBytes(path).find("\"later\": {\n    \"a\": [\n      1,\n      2\n    ]\n  }"),
              std::string::npos)
        << readBytes(path);
}

TEST_F(PlayerSettingsFileTest, ALanguageNotDeclaredIsDamageTheRestIsKept) {
    writeBytes(path, "{\"language\": \"CN\", \"effectVolume\": 0.25, \"hives\": 5}");
    const PlayerSettingsFile::ReadResult read = file.read();
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.settings.languageCode, "");
    // One bad member does not cost the others: the volume and the game's member are still taken.
    EXPECT_EQ(read.settings.effectVolume, 0.25f);
    EXPECT_EQ(hives.hives, 5);
    ASSERT_EQ(file.keptDamagedFiles().size(), 1u);
    EXPECT_TRUE(fs::exists(file.keptDamagedFiles()[0]));
    EXPECT_FALSE(frontend.linesWith("[SettingsFile] error: settings damaged").empty());
}

TEST_F(PlayerSettingsFileTest, WithoutDeclaredLanguagesALanguageMemberIsAnotherVersions) {
    writeBytes(path, "{\"language\": \"CN\"}");
    // Built without languages or game members, so "language" is treated like any unknown member.
    PlayerSettingsFile noLanguages{frontend, folder.string()};
    const PlayerSettingsFile::ReadResult read = noLanguages.read();
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.settings.languageCode, "");
    PlayerSettings settings;
    // EN is given to the write, yet CN must stay in the file: without declared languages the
    // member is not this object's to replace.
    settings.languageCode = "EN";
    ASSERT_TRUE(noLanguages.write(settings));
    EXPECT_NE(readBytes(path).find("\"language\": \"CN\""), std::string::npos) << "kept, not replaced";
}

TEST_F(PlayerSettingsFileTest, TheGamesDamagedMemberIsDamageAndDefaultsStandIn) {
    writeBytes(path, "{\"hives\": \"many\", \"musicVolume\": 0.75}");
    const PlayerSettingsFile::ReadResult read = file.read();
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.settings.musicVolume, 0.75f);
    EXPECT_EQ(hives.hives, 3);
    writeBytes(path, "[1]");
    // Set away from the default first; otherwise the 3 expected below would prove nothing.
    hives.hives = 9;
    EXPECT_TRUE(file.read().damaged);
    EXPECT_EQ(hives.hives, 3) << "not an object: the game's defaults";
}

}  // namespace
