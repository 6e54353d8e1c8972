#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamelib/context/IFrontend.h"
#include "gamelib/save/SaveReadReport.h"
#include "gamelib/save/file/SaveRecordJson.h"

// The save file in the persistent data folder, with its backup.
//
// A write never leaves a half-written save: the text goes to a temporary file of this writer's own
// in the same folder (AtomicFile.h), which is flushed to disk and then renamed over the save; the
// previous save is first copied to "<save>.bak". A save that is a symbolic link is written through
// to its target, and stays a link. A save that cannot be read is never overwritten: it is renamed to
// "<save>.unreadable-<UTC time>" and the backup, if it reads cleanly, takes its place. A file that
// cannot be opened for lack of permission is left where it is and never written over in the run.
class SaveFile {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;
    // Opens a file for reading as ::open does (flags given); tests stand in a refusal with it.
    using ReadOpener = std::function<int(const std::string& path, int flags)>;
    // The temporary file a write of the target goes to first; tests stand in a name they can block.
    using TemporaryNamer = std::function<std::string(const std::string& target)>;

    static constexpr const char* fileName = "save.json";
    static constexpr const char* backupSuffix = ".bak";
    static constexpr const char* unreadableSuffix = ".unreadable-";
    static constexpr const char* repairedSuffix = ".repaired-";
    static constexpr const char* replacedSuffix = ".replaced-";
    // A save larger than this is more than the game can hold: refused as damage at once, unread.
    static constexpr std::int64_t MAX_FILE_BYTES = 256 * 1024 * 1024;

    // Lines are logged under logTag; the clock names the files set aside. The folder must be given.
    SaveFile(IFrontend& frontend, std::string persistentDataFolder, UtcClock clock, std::string logTag,
             ReadOpener opener = systemOpener(), TemporaryNamer namer = writersOwnNames());

    static UtcClock systemClock();
    static ReadOpener systemOpener();
    // "<target>.tmp-<process id>-<random hex>": of this writer alone.
    static TemporaryNamer writersOwnNames();

    std::string savePath() const { return GetFilePath(fileName); }
    std::string backupPath() const { return savePath() + backupSuffix; }
    void logSavePath() const;
    // The save or its backup is there, as a file of any kind.
    bool exists() const;
    // False, with an error line, when the old save was left as it was.
    bool writeText(const std::string& text);
    // The save's parts; on damage the backup's, or nothing. report() tells what happened.
    std::optional<PairRootSaveParts> readParts();
    const SaveReadReport& report() const { return lastReport; }
    // Copies the save as it is on disk now to "<save><suffix><UTC time>" (suffix repairedSuffix or
    // replacedSuffix); the file name written, or nothing (logged) when there was none to copy or
    // the copy failed.
    std::optional<std::string> keepCopy(const std::string& suffix);
    // A small file of its own beside the save, written the same safe way (no backup kept).
    bool writeSideFile(const std::string& name, const std::string& text) {
        return WriteToFile(name, text, false);
    }
    // The bytes of a file beside the save, or nothing when it is absent or unreadable.
    std::optional<std::string> readSideFile(const std::string& name) const;
    void logError(const std::string& message) const { log("error: " + message); }
    // The languages a save read here may hold (the game's); Chinese and English unless set.
    void setLanguages(std::vector<Language> spoken) { languages = std::move(spoken); }
    const std::vector<Language>& spokenLanguages() const { return languages; }

    // Side files that must tell a missing file from an unreadable one (the player's settings): the
    // file's bytes, or nothing when there is no such file; std::runtime_error when it cannot be read.
    std::optional<std::string> readOtherFile(const std::string& name) const;
    // The whole of a file anywhere, read as the save is (without blocking, a regular file only, at most
    // MAX_FILE_BYTES): std::runtime_error with the reason, TooLarge beyond the limit.
    class TooLarge : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    static std::string readWholeFile(const std::string& path, const ReadOpener& opener = systemOpener());
    std::string folderPath() const { return folder; }
    UtcClock utcClock() const { return clock; }
    // "<name><suffix><UTC time>", with "-2", "-3" ... after it when that name is taken.
    std::string stampedSideName(const std::string& name, const std::string& suffix) const {
        return stampedName(name, suffix);
    }
    // Removes a file beside the save; false (logged) when it could not be removed.
    bool removeSideFile(const std::string& name);
    // "YYYYMMDDTHHMMSSZ", the stamp of the files set aside.
    static std::string utcStamp(std::chrono::system_clock::time_point time);
    // The time of a stamp in that form, or nothing.
    static std::optional<std::chrono::system_clock::time_point> parseUtcStamp(std::string_view stamp);

    // Sets a damaged side file aside as "<name>.unreadable-<UTC time>"; report() lists where it went.
    void keepDamagedFile(const std::string& name, const std::optional<std::string>& bytes) {
        setAside(name, bytes);
    }

private:
    bool WriteToFile(const std::string& name, const std::string& text, bool keepBackup);
    // Throws std::runtime_error with the reason.
    std::string ReadFromFIle(const std::string& name) const;
    std::string GetFilePath(const std::string& name) const;

    std::optional<PairRootSaveParts> readCleanly(const std::string& name, std::string& text,
                                                 std::string& reason) const;
    void setAside(const std::string& name, const std::optional<std::string>& knownBytes);
    std::optional<PairRootSaveParts> withRepairsNoted(std::optional<PairRootSaveParts> parts);
    std::string stampedName(const std::string& name, const std::string& suffix) const;
    void createFolder() const;
    void log(const std::string& message) const;

    IFrontend* frontend;
    std::string folder;
    UtcClock clock;
    std::string logTag;
    ReadOpener opener;
    TemporaryNamer namer;
    SaveReadReport lastReport;
    // Set when the save could not be opened for lack of permission: no write replaces it.
    std::optional<std::string> writeBlockedBy;
    // Set when the backup could not be opened for lack of permission: writes leave it alone.
    bool backupProtected = false;
    // Temporary files of killed writers are cleared before the first write of a run.
    bool abandonedRemoved = false;
    std::vector<Language> languages = SaveRecordJson::CHINESE_AND_ENGLISH;
};
