/*
 * Reads and writes the save and the files beside it. Writes meet in WriteToFile, which swaps in a
 * finished temporary file; reads meet in readWholeFile, whose exception types tell a refused
 * permission from damage. readParts builds on both: it tries the save, sets a damaged one aside,
 * then falls back to the backup and puts that in the save's place. On the way it sets
 * writeBlockedBy and backupProtected, which later writes obey, so it has to run before the first
 * write for them to protect anything.
 */
#include "gamelib/save/file/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "gamelib/save/file/AtomicFile.h"
#include "gamelib/save/file/BrowserStorage.h"
#include "gamelib/save/file/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

// Takes its reason from errno, so it must be called before another system call can change it.
std::runtime_error osError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// A file that is there but that this process may not open: not damage, never touched.
class PermissionDenied : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using AtomicFile::renameOver;
using AtomicFile::syncFolder;
using AtomicFile::writeSynced;

}  // namespace

// Whole seconds only: two calls within one second give the same stamp, which is why stampedName
// looks for a free name.
std::string SaveFile::utcStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::optional<std::chrono::system_clock::time_point> SaveFile::parseUtcStamp(std::string_view stamp) {
    // The length is tested first, which keeps every index below within the 16 characters.
    if (stamp.size() != 16 || stamp[8] != 'T' || stamp[15] != 'Z') return std::nullopt;
    int fields[6] = {};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    std::size_t at = 0;
    for (int f = 0; f < 6; ++f) {
        if (f == 3) ++at;  // the 'T'
        // Builds each field digit by digit: "19700102T030405Z" gives 1970, 1, 2, 3, 4, 5.
        for (int k = 0; k < widths[f]; ++k, ++at) {
            if (stamp[at] < '0' || stamp[at] > '9') return std::nullopt;
            fields[f] = fields[f] * 10 + (stamp[at] - '0');
        }
    }
    // Second 60 is let through for a leap second; timegm carries it into the next minute.
    if (fields[1] < 1 || fields[1] > 12 || fields[2] < 1 || fields[2] > 31 || fields[3] > 23 ||
        fields[4] > 59 || fields[5] > 60)
        return std::nullopt;
    std::tm utc{};
    // tm counts years from 1900 and months from 0, so 1970 and month 1 become 70 and 0. timegm
    // reads the fields as UTC whatever the local time zone: the stamp above gives 97445 seconds.
    utc.tm_year = fields[0] - 1900;
    utc.tm_mon = fields[1] - 1;
    utc.tm_mday = fields[2];
    utc.tm_hour = fields[3];
    utc.tm_min = fields[4];
    utc.tm_sec = fields[5];
    const std::time_t seconds = timegm(&utc);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

bool SaveFile::removeSideFile(const std::string& name) {
    const std::string path = GetFilePath(name);
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        log("error: cannot remove " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

SaveFile::SaveFile(IFrontend& frontend, std::string persistentDataFolder, UtcClock clock, std::string logTag,
                   ReadOpener opener, TemporaryNamer namer)
    : frontend(&frontend),
      folder(std::move(persistentDataFolder)),
      clock(std::move(clock)),
      logTag(std::move(logTag)),
      opener(std::move(opener)),
      namer(std::move(namer)) {
    // With an empty folder GetFilePath would give "/save.json", a file in the root of the file
    // system.
    if (folder.empty()) throw std::invalid_argument("SaveFile: no persistent data folder given");
}

SaveFile::UtcClock SaveFile::systemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

SaveFile::TemporaryNamer SaveFile::writersOwnNames() {
    return [](const std::string& target) { return AtomicFile::temporaryNameFor(target); };
}

// readWholeFile expects a negative result and errno set on failure; an opener passed in its place
// has to keep to that.
SaveFile::ReadOpener SaveFile::systemOpener() {
    return [](const std::string& path, int flags) { return ::open(path.c_str(), flags); };
}

std::string SaveFile::GetFilePath(const std::string& name) const {
    // A folder given with its separator (the platform's folders come so) takes no second one.
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

void SaveFile::log(const std::string& message) const {
    frontend->log(logTag, message);
}

void SaveFile::logSavePath() const {
    log(savePath());
}

namespace {
// Looks at the name itself without following a link, so a link whose target is gone still counts
// as present.
bool present(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}
}  // namespace

bool SaveFile::exists() const {
    return present(savePath()) || present(backupPath());
}

// Each folder made here is synced into its parent, so that a save written into it survives a
// crash together with the folder.
void SaveFile::createFolder() const {
    std::vector<fs::path> missing;
    // Climbs from the folder to the nearest ancestor that exists. For "/a/b/c" with only "/a"
    // there, missing holds "/a/b/c", then "/a/b", and the loop below makes them in reverse,
    // parents first.
    for (fs::path at = fs::path(folder); !at.empty() && !present(at.string()); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is no failure: another process may have made the folder meanwhile, and a folder
        // given with a trailing "/" is listed both with and without it.
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST)
            throw osError("cannot create folder", it->string());
        // A relative path of one part has no parent to name; its entry stands in the current
        // folder.
        const fs::path parent = it->parent_path().empty() ? fs::path(".") : it->parent_path();
        syncFolder(parent.string());
    }
}

bool SaveFile::writeText(const std::string& text) {
    return WriteToFile(fileName, text, true);
}

bool SaveFile::WriteToFile(const std::string& name, const std::string& text, bool keepBackup) {
    const std::string path = GetFilePath(name);
    try {
        // Thrown inside the try so that it is logged and returned as false like any other failure.
        // It stops side files and copies too, until readParts clears the block.
        if (writeBlockedBy) {
            throw std::runtime_error("the save found at start-up cannot be opened (" + *writeBlockedBy +
                                     ") and is not written over");
        }
        createFolder();
        if (!abandonedRemoved) {
            // Set before the call, so the clearing is tried once per object even if it throws.
            abandonedRemoved = true;
            AtomicFile::removeAbandonedTemporaries(folder);
        }
        // A link (a save kept in a synced folder) stays a link: its target is what is replaced.
        const std::string target = AtomicFile::writeTarget(path);
        // Named after the target, not the link, because a rename cannot cross from one file system
        // to another.
        const std::string temporary = namer(target);
        try {
            // The new text is on disk before the backup or the save is touched, so a full disk
            // fails here with both still intact.
            writeSynced(temporary, text);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        std::error_code error;
        if (keepBackup && !backupProtected && fs::exists(path, error)) {
            // Losing the backup is not worth losing the new save for.
            const std::string backup = path + backupSuffix;
            const std::string backupTemporary = namer(backup);
            try {
                // The old save is read in full before the backup is replaced. If it cannot be
                // read, the exception leaves the earlier backup standing.
                writeSynced(backupTemporary, ReadFromFIle(name));
                renameOver(backupTemporary, backup);
            } catch (const std::exception& e) {
                ::unlink(backupTemporary.c_str());
                log(std::string("error: backup not updated: ") + e.what());
            }
        }
        try {
            // The new text takes effect here; a failure at any step before this leaves the old
            // save under its name.
            renameOver(temporary, target);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        // The new save is already in place, so a failed sync is logged but does not make the write
        // fail. The target's folder needs its own sync when the save is a link, since the rename
        // changed that folder.
        try {
            syncFolder(folder);
            if (target != path) syncFolder(AtomicFile::folderOf(target));
        } catch (const std::exception& e) {
            log(std::string("error: save written but not yet durable: ") + e.what());
        }
    } catch (const std::exception& e) {
        log("error: save not written: " + path + ": " + e.what() + "; the previous save is kept");
        return false;
    }
    std::string storageError;
    // Comes last, since only the finished files are worth storing. A failure makes the whole write
    // count as failed, although the rename has been done.
    if (!BrowserStorage::flush(storageError)) {
        log("error: save not written: " + path + ": " + storageError +
            "; the stored save is the previous one");
        return false;
    }
    return true;
}

std::string SaveFile::ReadFromFIle(const std::string& name) const {
    return readWholeFile(GetFilePath(name), opener);
}

std::string SaveFile::readWholeFile(const std::string& path, const ReadOpener& opener) {
    // Without blocking: a pipe or a device in the save's place must not hang the start.
    FileDescriptor fd(opener(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // Refused permission gets its own type, because readParts must leave such a file alone
        // instead of setting it aside as damaged.
        if (errno == EACCES || errno == EPERM) throw PermissionDenied(osError("cannot open", path).what());
        throw osError("cannot open", path);
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) throw osError("cannot inspect", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("not a regular file: " + path);
    // A file of exactly 268435456 bytes still passes; one byte more is refused before any memory
    // is reserved for it.
    if (info.st_size > MAX_FILE_BYTES) {
        throw TooLarge(path + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(MAX_FILE_BYTES) + " the game can hold");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) continue;
            throw osError("cannot read", path);
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES))
            throw TooLarge(path + " holds more than the " + std::to_string(MAX_FILE_BYTES) +
                           " bytes the game can hold");
    }
    return text;
}

std::optional<std::string> SaveFile::readOtherFile(const std::string& name) const {
    std::error_code error;
    if (!fs::exists(GetFilePath(name), error)) return std::nullopt;
    return ReadFromFIle(name);
}

std::optional<std::string> SaveFile::readSideFile(const std::string& name) const {
    std::error_code error;
    if (!fs::exists(GetFilePath(name), error)) return std::nullopt;
    try {
        return ReadFromFIle(name);
    } catch (const std::exception& e) {
        log("error: " + std::string(e.what()));
        return std::nullopt;
    }
}

// On damage, returns nothing with the reason filled in. text is assigned only when the read
// succeeds, so after a parsing failure it still holds the file's bytes for setAside, and after a
// failed read it keeps whatever the caller had in it.
std::optional<PairRootSaveParts> SaveFile::readCleanly(const std::string& name, std::string& text,
                                                       std::string& reason) const {
    try {
        text = ReadFromFIle(name);
    } catch (const PermissionDenied&) {
        // Has to be caught ahead of std::exception, its base, or a refused permission would pass
        // for damage.
        throw;
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    try {
        return SaveRecordJson::fromJsonText(text, SaveRecordJson::MAX_CONSTRUCTIONS, languages);
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
}

std::string SaveFile::stampedName(const std::string& name, const std::string& suffix) const {
    const std::string base = name + suffix + utcStamp(clock());
    std::string candidate = base;
    std::error_code error;
    // A second "save.json.unreadable-<time>" within the same second becomes
    // "save.json.unreadable-<time>-2".
    for (int n = 2; fs::exists(GetFilePath(candidate), error); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Tries a rename first. If that fails and the bytes are known, they are written out as a copy and
// the original stays where it is. If neither works, the report gets no entry.
void SaveFile::setAside(const std::string& name, const std::optional<std::string>& knownBytes) {
    const std::string from = GetFilePath(name);
    const std::string keptName = stampedName(name, unreadableSuffix);
    const std::string kept = GetFilePath(keptName);
    try {
        renameOver(from, kept);
    } catch (const std::exception& renameError) {
        // A copy still keeps the bytes away from the next write.
        if (!knownBytes || !WriteToFile(keptName, *knownBytes, false)) {
            log(std::string("error: damaged file left in place: ") + renameError.what());
            return;
        }
    }
    lastReport.keptDamagedFiles.push_back(kept);
    log("damaged file kept as " + kept);
}

std::optional<PairRootSaveParts> SaveFile::readParts() {
    // Clears what an earlier call found. writeBlockedBy has to be empty before setAside or the
    // restore below runs, since both may write through WriteToFile.
    lastReport = SaveReadReport();
    writeBlockedBy.reset();
    backupProtected = false;
    const std::string path = savePath();
    std::string text;
    std::string reason;
    std::optional<PairRootSaveParts> parts;
    const bool saveFound = present(path);
    if (!saveFound) {
        log("File not found");
    } else {
        try {
            parts = readCleanly(fileName, text, reason);
        } catch (const PermissionDenied& e) {
            lastReport.unopenableFile = path;
            writeBlockedBy = path;
            log(std::string("error: ") + e.what() + "; it is left as it is and no save replaces it");
            // The backup is not tried here: the save may be perfectly good, and going on from
            // older data would hide that.
            return std::nullopt;
        }
        if (parts) {
            log("ReadFromFIle Success by path: " + path);
            return withRepairsNoted(std::move(parts));
        }
        lastReport.damagedFileFound = true;
        log("error: save unreadable: " + path + ": " + reason);
        // Empty text means the read failed or the file had no bytes; then setAside can only
        // rename.
        setAside(fileName, text.empty() ? std::nullopt : std::optional<std::string>(text));
    }

    const std::string backupName = std::string(fileName) + backupSuffix;
    const std::string backup = GetFilePath(backupName);
    if (present(backup)) {
        // Otherwise, if the backup could not be read, the damaged save's bytes would still be here
        // and be kept as the backup's.
        text.clear();
        try {
            parts = readCleanly(backupName, text, reason);
        } catch (const PermissionDenied& e) {
            lastReport.unopenableFile = backup;
            // Only the backup is protected; a new save may still be written, just without updating
            // the backup.
            backupProtected = true;
            log(std::string("error: ") + e.what() + "; the backup is left as it is");
            log("no usable save; going on without one");
            return std::nullopt;
        }
        if (parts) {
            lastReport.restoredFromBackup = true;
            // Tells a save that was absent from one that was there but damaged; both end in a
            // restore.
            lastReport.saveWasMissing = !saveFound;
            log(saveFound ? "save restored from backup " + backup
                          : "save missing; continuing from its backup " + backup);
            // The save itself is gone or set aside; putting the backup in its place keeps the
            // next start from missing it.
            WriteToFile(fileName, text, false);
            return withRepairsNoted(std::move(parts));
        }
        lastReport.damagedFileFound = true;
        log("error: backup unreadable: " + backup + ": " + reason);
        setAside(backupName, text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    log("no usable save; going on without one");
    return std::nullopt;
}

// The parts must be present: they are used without a check. Repeated keys are only logged, while
// repairs also go into the report.
std::optional<PairRootSaveParts> SaveFile::withRepairsNoted(std::optional<PairRootSaveParts> parts) {
    for (const std::string& key : parts->repeatedConstructionKeys)
        log("construction key " + key + " stands more than once; every record under it is loaded");
    for (const std::string& repair : parts->repairs) log("not used as written: " + repair);
    lastReport.repairs = parts->repairs;
    return parts;
}

std::optional<std::string> SaveFile::keepCopy(const std::string& suffix) {
    // The save could not be opened at start-up, so there is nothing to read, and WriteToFile would
    // refuse the copy anyway.
    if (writeBlockedBy) return std::nullopt;
    const std::string name = stampedName(fileName, suffix);
    std::string bytes;
    try {
        // Copies the raw bytes without parsing them, so the copy matches the file even where its
        // content is damaged.
        bytes = ReadFromFIle(fileName);
    } catch (const std::exception& e) {
        log(std::string("error: no copy kept as ") + name + ": " + e.what());
        return std::nullopt;
    }
    if (!WriteToFile(name, bytes, false)) return std::nullopt;
    log("save copied to " + GetFilePath(name));
    return name;
}
