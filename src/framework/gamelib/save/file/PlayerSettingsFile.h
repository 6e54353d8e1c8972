#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/context/GameLanguages.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/save/PlayerSettings.h"
#include "gamelib/save/file/SaveFile.h"
#include "gamelib/save/file/SettingsMembers.h"

// The members of the settings file a game keeps of its own, beside the framework's.
class IGameSettingsMembers {
public:
    virtual ~IGameSettingsMembers() = default;
    // Their names: never taken for another version's members.
    virtual std::vector<std::string> memberNames() const = 0;
    // Starts from the game's defaults and reads what is there; false when a member was damaged
    // (what read cleanly is kept). `settings` holds the framework's members, already read.
    virtual bool readMembers(const SettingsMembers& file, PlayerSettings& settings) = 0;
    // Back to the game's defaults (no file, or one that is not an object).
    virtual void resetMembers() = 0;
    virtual void writeMembers(const PlayerSettings& settings, SettingsMembers& file) const = 0;
};

// The player's settings as "settings.json" beside the save, written the way the save is written
// (temporary file, flush, rename): the volumes ("musicVolume", "effectVolume"), the number notation
// ("numberNotation": "full" or "short"), for a game that keeps its language here the code of one of
// its languages ("language"), and the game's own members. A missing file is the defaults. A damaged
// one (not JSON, or a value of the wrong kind) is set aside as "settings.json.unreadable-<UTC time>";
// what could be read of it is kept, the rest is the defaults. Members it does not know are written
// back as found.
class PlayerSettingsFile {
public:
    static constexpr const char* fileName = "settings.json";

    struct ReadResult {
        PlayerSettings settings;
        // There was a file (damaged or not).
        bool found = false;
        // The file was damaged and set aside.
        bool damaged = false;
    };

    // `languages`: the game keeps its language in this file, as one of these codes (none: it keeps
    // it elsewhere and a "language" member is another version's). `own` (may be null) must outlive
    // the file.
    PlayerSettingsFile(IFrontend& frontend, std::string persistentDataFolder,
                       SaveFile::UtcClock clock = SaveFile::systemClock(),
                       IGameSettingsMembers* own = nullptr,
                       std::optional<GameLanguages> languages = std::nullopt);

    ReadResult read();
    // False, with an error line, when the previous file was left as it was.
    bool write(const PlayerSettings& settings);

    std::string path() const;
    // Where damaged files went at the last read.
    const std::vector<std::string>& keptDamagedFiles() const { return keptLastRead; }

    // The file's text for these settings (without unknown members).
    std::string jsonText(const PlayerSettings& settings) const;
    // The framework's members of these settings; the language only where the file keeps it.
    static void writeFrameworkMembers(const PlayerSettings& settings, SettingsMembers& out,
                                      bool withLanguage = false);

private:
    std::vector<std::string> knownNames() const;
    SettingsMembers members(const PlayerSettings& settings) const;
    bool readLanguage(const SettingsMembers& file, PlayerSettings& settings) const;
    void keepAside(const std::optional<std::string>& bytes);

    std::string folder;
    SaveFile file;
    IGameSettingsMembers* own;
    std::optional<GameLanguages> languages;
    // The members of the last file read that are not settings of this version.
    SettingsMembers unknownMembers;
    std::vector<std::string> keptLastRead;
};
