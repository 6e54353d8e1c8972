/*
 * Reads and writes small text files in one folder through POSIX calls, and recovers the save from
 * its backup. The free helpers report failure by throwing; the member functions above them turn
 * most failures into log lines and return values. Every write goes through WriteToFile, including
 * the one that puts a restored backup back in place. Reading tries the save first and the backup
 * second, and notes what it met in lastReport. Temporary names are fixed for each target, so two
 * writes of the same name must not overlap.
 */
#include "adapters/SaveFile.h"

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

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called straight after the failing system call, before another call
// can change it.
std::runtime_error osError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// Closes on every path out; close errors on a written file are checked by the writer.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Two copies would close the same number twice, and the second close could hit a file opened
    // in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd; }
    // Hands the descriptor to the caller and leaves -1 behind, which the destructor skips.
    int release() { return std::exchange(fd, -1); }

private:
    int fd;
};

// A write may take only part of the data, so the loop moves on by what was accepted: of 10000
// bytes, if 4096 are taken, 5904 are left for the next round. An interrupted call is repeated.
// Empty text makes no call at all.
void writeAll(int fd, const std::string& text, const std::string& path) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw osError("cannot write", path);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// The whole text on disk under `path` before the call returns, or an exception.
void writeSynced(const std::string& path, const std::string& text) {
    // O_TRUNC empties a temporary file left behind by an earlier interrupted write, so none of its
    // old bytes survive.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) throw osError("cannot create", path);
    writeAll(fd.get(), text, path);
    // The flush must come before the caller's rename. Otherwise a power loss could leave the final
    // name pointing to a file whose contents never reached the disk.
    if (::fsync(fd.get()) != 0) throw osError("cannot flush", path);
    // Closed by hand because the destructor cannot report an error. Releasing first prevents a
    // second close when this one fails.
    if (::close(fd.release()) != 0) throw osError("cannot close", path);
}

// Rename replaces an existing target in one step, so a reader finds either the old file or the new
// one. That holds within one file system, which is why temporary files live beside their targets.
void renameOver(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) throw osError("cannot rename " + from + " to", to);
}

// Makes the renames in the folder durable.
void syncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) throw osError("cannot open folder", folder);
    if (::fsync(fd.get()) != 0) throw osError("cannot flush folder", folder);
}

// Gives 16 characters in whole seconds, with no colons or spaces. Two calls in the same second
// return the same stamp, which unreadableName allows for.
std::string utcStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

// Only the address of frontend is kept, so it must outlive this object. An empty folder is refused
// because GetFilePath would then yield "/save.json", at the root of the file system.
SaveFile::SaveFile(IFrontend& frontend, std::string persistentDataFolder, UtcClock clock, std::string logTag)
    : frontend(&frontend),
      folder(std::move(persistentDataFolder)),
      clock(std::move(clock)),
      logTag(std::move(logTag)) {
    if (folder.empty()) throw std::invalid_argument("SaveFile: no persistent data folder given");
}

SaveFile::UtcClock SaveFile::systemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

// Expects a plain file name: WriteToFile creates the folder itself but no subfolder named inside
// name.
std::string SaveFile::GetFilePath(const std::string& name) const {
    return folder + "/" + name;
}

void SaveFile::log(const std::string& message) const {
    frontend->log(logTag, message);
}

void SaveFile::logSavePath() const {
    log(savePath());
}

// The error_code form does not throw on a failed lookup; such a failure counts as absent.
bool SaveFile::exists() const {
    std::error_code error;
    return fs::exists(savePath(), error);
}

bool SaveFile::writeText(const std::string& text) {
    return WriteToFile(fileName, text, true);
}

// Order matters: new text to a temporary file, old save copied to the backup, then the rename that
// commits. A failure before that rename returns false with the old file still under its name.
bool SaveFile::WriteToFile(const std::string& name, const std::string& text, bool keepBackup) {
    const std::string path = GetFilePath(name);
    const std::string temporary = path + temporarySuffix;
    try {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw std::runtime_error("cannot create folder " + folder + ": " + error.message());
        try {
            writeSynced(temporary, text);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        if (keepBackup && fs::exists(path, error)) {
            // Losing the backup is not worth losing the new save for.
            const std::string backup = path + backupSuffix;
            const std::string backupTemporary = backup + temporarySuffix;
            try {
                // The old save is copied rather than renamed, so its own name is never vacant
                // while the backup is made. The backup gets its own temporary file, so a failed
                // copy leaves the previous backup whole.
                writeSynced(backupTemporary, ReadFromFIle(name));
                renameOver(backupTemporary, backup);
            } catch (const std::exception& e) {
                ::unlink(backupTemporary.c_str());
                log(std::string("error: backup not updated: ") + e.what());
            }
        }
        try {
            renameOver(temporary, path);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    } catch (const std::exception& e) {
        log("error: save not written: " + path + ": " + e.what() + "; the previous save is kept");
        return false;
    }
    // The new file is already in place here, so a failed folder flush is logged but the result
    // stays true.
    try {
        syncFolder(folder);
    } catch (const std::exception& e) {
        log(std::string("error: save written but not yet durable: ") + e.what());
    }
    return true;
}

std::string SaveFile::ReadFromFIle(const std::string& name) const {
    const std::string path = GetFilePath(name);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw osError("cannot open", path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw osError("cannot inspect", path);
    // A folder can be opened for reading too, so the type is checked on the open descriptor before
    // any read.
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("not a regular file: " + path);
    std::string text;
    char buffer[16384];
    for (;;) {
        // Reads until a call returns 0, the end of the file. A file of 20000 bytes may arrive as
        // 16384, then 3616, then 0.
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw osError("cannot read", path);
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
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

// Sets text as soon as the file has been read, so the caller still has the bytes when parsing
// fails. If reading fails, text keeps its earlier value. Only SaveFormatError is caught from the
// parser.
std::optional<PairRootSaveParts> SaveFile::readCleanly(const std::string& name, std::string& text,
                                                       std::string& reason) const {
    try {
        text = ReadFromFIle(name);
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    try {
        return SaveRecordJson::fromJsonText(text);
    } catch (const SaveFormatError& e) {
        reason = e.what();
        return std::nullopt;
    }
}

std::string SaveFile::unreadableName(const std::string& name) const {
    const std::string base = name + unreadableSuffix + utcStamp(clock());
    std::string candidate = base;
    std::error_code error;
    // Counting starts at 2 because the plain name is the first: if it is taken, "-2" is tried,
    // then "-3".
    for (int n = 2; fs::exists(GetFilePath(candidate), error); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves a damaged file to a free name, or writes knownBytes there when the rename fails. The kept
// path enters the report only when one of the two worked.
void SaveFile::setAside(const std::string& name, const std::optional<std::string>& knownBytes) {
    const std::string from = GetFilePath(name);
    const std::string keptName = unreadableName(name);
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
    lastReport = SaveReadReport();
    const std::string path = savePath();
    std::string text;
    std::string reason;
    // A missing save is not reported as damage, but the backup is still tried below.
    if (!exists()) {
        log("File not found");
    } else if (std::optional<PairRootSaveParts> parts = readCleanly(fileName, text, reason)) {
        log("ReadFromFIle Success by path: " + path);
        return parts;
    } else {
        lastReport.damagedFileFound = true;
        log("error: save unreadable: " + path + ": " + reason);
        setAside(fileName, text.empty() ? std::nullopt : std::optional<std::string>(text));
    }

    const std::string backupName = std::string(fileName) + backupSuffix;
    const std::string backup = GetFilePath(backupName);
    std::error_code error;
    if (fs::exists(backup, error)) {
        // Without this, a backup that cannot be read at all would leave the damaged save's bytes
        // in text, and setAside could store them under the backup's name.
        text.clear();
        if (std::optional<PairRootSaveParts> parts = readCleanly(backupName, text, reason)) {
            lastReport.restoredFromBackup = true;
            log("save restored from backup " + backup);
            // The save itself is gone or set aside; putting the backup in its place keeps the
            // next start from missing it.
            WriteToFile(fileName, text, false);
            // The write above does not decide the result: the parts are already in memory, and a
            // failure is only logged. It passes false for keepBackup so that a damaged save still
            // in place cannot be copied over the good backup.
            return parts;
        }
        lastReport.damagedFileFound = true;
        log("error: backup unreadable: " + backup + ": " + reason);
        setAside(backupName, text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    log("no usable save; going on without one");
    return std::nullopt;
}
