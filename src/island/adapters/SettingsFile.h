#pragma once

#include <string>

#include "gamelib/save/file/SaveFile.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/save/PlayerSettings.h"

// The player's settings as "settings.json" beside the save, written the way the save is written
// (temporary file, flush, rename). A missing file is the defaults. A damaged one (not JSON, or a
// value of the wrong kind) is set aside as "settings.json.unreadable-<UTC time>"; what could be
// read of it is kept, the rest is the defaults. Members it does not know are written back as found.
class SettingsFile {
public:
    static constexpr const char* fileName = "settings.json";

    struct ReadResult {
        PlayerSettings settings;
        // There was a file (damaged or not).
        bool found = false;
        // The file was damaged and set aside.
        bool damaged = false;
    };

    SettingsFile(IFrontend& frontend, std::string persistentDataFolder,
                 SaveFile::UtcClock clock = SaveFile::systemClock());

    ReadResult read();
    // False, with an error line, when the previous file was left as it was.
    bool write(const PlayerSettings& settings);

    std::string path() const;
    // Where damaged files went at the last read.
    const std::vector<std::string>& keptDamagedFiles() const { return keptLastRead; }

    // The JSON text of the settings (without unknown members); exposed for tests of the format.
    static std::string toJsonText(const PlayerSettings& settings);

private:
    std::string folder;
    SaveFile file;
    // The members of the last file read that are not settings of this version, as a JSON object.
    std::string unknownMembers = "{}";
    std::vector<std::string> keptLastRead;
    void keepAside(const std::optional<std::string>& bytes);
};
