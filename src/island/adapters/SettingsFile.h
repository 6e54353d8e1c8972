#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gamelib/context/IFrontend.h"
#include "gamelib/save/PlayerSettings.h"
#include "gamelib/save/file/PlayerSettingsFile.h"
#include "gamelib/save/file/SaveFile.h"

// The island's own choices, kept in the same file beside the framework's settings.
struct IslandSettings {
    static constexpr int TEXT_SIZES[] = {100, 125, 150};

    // The quests' texts in the original Chinese whatever the game's language (else in the game's).
    bool originalQuestTexts = false;
    // The player's keys: action id and key name, each action at most once (read back sorted by
    // action). Actions not listed keep their default key.
    std::vector<std::pair<std::string, std::string>> keys;
    // Text size of the quest panel, notices, tooltips and boards, in percent: one of TEXT_SIZES.
    int textSizePercent = 100;
    // The carbon stage, unaffordable costs and the bars' states also told by shape, pattern or word.
    bool colourBlindSafe = false;
    // Camera glides and fades become cuts.
    bool reducedMotion = false;

    float textScale() const { return static_cast<float>(textSizePercent) / 100.0f; }
    bool operator==(const IslandSettings&) const = default;
};

// The island's members of "settings.json": the camera's axes, fullscreen, offline progress and the
// island's own choices (IslandSettings).
class IslandSettingsMembers : public IGameSettingsMembers {
public:
    std::vector<std::string> memberNames() const override;
    bool readMembers(const SettingsMembers& file, PlayerSettings& settings) override;
    void resetMembers() override { island = {}; }
    void writeMembers(const PlayerSettings& settings, SettingsMembers& file) const override;

    IslandSettings island;
};

// The island's settings file: the framework's, with the island's members. The language stays in the
// save's system settings, where the menu puts it.
class SettingsFile {
public:
    static constexpr const char* fileName = PlayerSettingsFile::fileName;

    struct ReadResult {
        PlayerSettings settings;
        IslandSettings island;
        // There was a file (damaged or not).
        bool found = false;
        // The file was damaged and set aside.
        bool damaged = false;
    };

    SettingsFile(IFrontend& frontend, std::string persistentDataFolder,
                 SaveFile::UtcClock clock = SaveFile::systemClock());

    ReadResult read();
    // False, with an error line, when the previous file was left as it was. The island's choices
    // written are the last ones read or set.
    bool write(const PlayerSettings& settings) { return file.write(settings); }
    const IslandSettings& island() const { return members.island; }
    void setIsland(IslandSettings island) { members.island = island; }

    std::string path() const { return file.path(); }
    // Where damaged files went at the last read.
    const std::vector<std::string>& keptDamagedFiles() const { return file.keptDamagedFiles(); }

    // The JSON text of the settings (without unknown members); exposed for tests of the format.
    static std::string toJsonText(const PlayerSettings& settings, const IslandSettings& island = {});

private:
    IslandSettingsMembers members;
    PlayerSettingsFile file;
};
