#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "adapters/SaveRecordJson.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/save/SaveReadReport.h"

// The save file in the persistent data folder, with its backup.
//
// A write never leaves a half-written save: the text goes to a temporary file in the same folder,
// which is flushed to disk and then renamed over the save; the previous save is first copied to
// "<save>.bak". A save that cannot be read is never overwritten: it is renamed to
// "<save>.unreadable-<UTC time>" and the backup, if it reads cleanly, takes its place.
class SaveFile {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* fileName = "save.json";
    static constexpr const char* backupSuffix = ".bak";
    static constexpr const char* temporarySuffix = ".tmp";
    static constexpr const char* unreadableSuffix = ".unreadable-";

    // Lines are logged under logTag; the clock names the files set aside. The folder must be given.
    SaveFile(IFrontend& frontend, std::string persistentDataFolder, UtcClock clock, std::string logTag);

    static UtcClock systemClock();

    std::string savePath() const { return GetFilePath(fileName); }
    std::string backupPath() const { return savePath() + backupSuffix; }
    void logSavePath() const;
    bool exists() const;
    // False, with an error line, when the old save was left as it was.
    bool writeText(const std::string& text);
    // The save's parts; on damage the backup's, or nothing. report() tells what happened.
    std::optional<PairRootSaveParts> readParts();
    const SaveReadReport& report() const { return lastReport; }
    // A small file of its own beside the save, written the same safe way (no backup kept).
    bool writeSideFile(const std::string& name, const std::string& text) {
        return WriteToFile(name, text, false);
    }
    // The bytes of a file beside the save, or nothing when it is absent or unreadable.
    std::optional<std::string> readSideFile(const std::string& name) const;
    void logError(const std::string& message) const { log("error: " + message); }

private:
    bool WriteToFile(const std::string& name, const std::string& text, bool keepBackup);
    // Throws std::runtime_error with the reason.
    std::string ReadFromFIle(const std::string& name) const;
    std::string GetFilePath(const std::string& name) const;

    std::optional<PairRootSaveParts> readCleanly(const std::string& name, std::string& text,
                                                 std::string& reason) const;
    void setAside(const std::string& name, const std::optional<std::string>& knownBytes);
    std::string unreadableName(const std::string& name) const;
    void log(const std::string& message) const;

    IFrontend* frontend;
    std::string folder;
    UtcClock clock;
    std::string logTag;
    SaveReadReport lastReport;
};
