/*
 * Replaces a file's content through a temporary file and a rename. write() first resolves links,
 * then runs temporaryNameFor, writeSynced, renameOver and syncFolder in that order: flushing
 * before the rename keeps the target's name from pointing at bytes that are not yet on disk.
 * removeAbandonedTemporaries finds leftovers through temporaryNameOwner, which parses the names
 * temporaryNameFor builds, so the two must change together.
 */
#include "gamelib/save/file/AtomicFile.h"
#include "gamelib/save/file/FileDescriptor.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace AtomicFile {
namespace {

// Reads errno, so it has to be called straight after the system call that failed.
std::runtime_error osError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // The system may take fewer bytes than offered: if 4 of 10 are written, the next round
        // offers the remaining 6.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before any byte was written; the same range is offered again.
            if (errno == EINTR) continue;
            throw osError("cannot write", path);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Per thread, seeded once from the system's entropy: names of two writers differ even when one
// process id was used before.
std::string randomHex() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static const char* const HEX = "0123456789abcdef";
    uint64_t value = random();
    std::string text(16, '0');
    // Filled from the last digit backwards, four bits each, so small values keep their leading
    // zeros and the length stays 16, as temporaryNameOwner requires.
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = HEX[value & 0xF];
        value >>= 4;
    }
    return text;
}

}  // namespace

std::int64_t temporaryNameOwner(std::string_view fileName) {
    // The last infix counts, because the target's own name may contain one too.
    const std::size_t at = fileName.rfind(TEMPORARY_INFIX);
    if (at == std::string_view::npos) return 0;
    std::size_t i = at + std::strlen(TEMPORARY_INFIX);
    std::int64_t pid = 0;
    const std::size_t digits = i;
    // Ten digits at most keep pid far from overflow; an eleventh then fails the test for '-'.
    // "a.tmp-42-0123456789abcdef" gives 42.
    for (; i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9' && i - digits < 10; ++i)
        pid = pid * 10 + (fileName[i] - '0');
    if (i == digits || i >= fileName.size() || fileName[i] != '-') return 0;
    const std::string_view random = fileName.substr(i + 1);
    if (random.size() != 16 || random.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return 0;
    return pid;
}

std::string writeTarget(const std::string& path) {
    fs::path at(path);
    for (int hops = 0;; ++hops) {
        std::error_code error;
        // A missing path is not a link either, so a new file's path comes back as it is.
        if (!fs::is_symlink(fs::symlink_status(at, error))) return at.string();
        // Up to 40 links are followed; without a limit a loop of links would never end.
        if (hops == 40) throw std::runtime_error("too many symbolic links from " + path);
        const fs::path target = fs::read_symlink(at, error);
        if (error) throw std::runtime_error("cannot read the link " + at.string() + ": " + error.message());
        // A link /a/save pointing to b/file leads to /a/b/file.
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
}

std::string temporaryNameFor(const std::string& path) {
    return path + TEMPORARY_INFIX + std::to_string(::getpid()) + "-" + randomHex();
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

void writeSynced(const std::string& path, std::string_view bytes) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) throw osError("cannot create", path);
    writeAll(fd.get(), bytes, path);
    if (::fsync(fd.get()) != 0) throw osError("cannot flush", path);
    // The result of close is checked because it can still report a write error.
    if (::close(fd.release()) != 0) throw osError("cannot close", path);
}

void renameOver(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) throw osError("cannot rename " + from + " to", to);
}

void syncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) throw osError("cannot open folder", folder);
    if (::fsync(fd.get()) != 0) throw osError("cannot flush folder", folder);
}

void write(const std::string& path, std::string_view bytes) {
    const std::string target = writeTarget(path);
    struct stat info {};
    // When stat fails, as for a target that does not exist yet, the temporary file route below is
    // taken.
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // Renaming over a device or a pipe would replace it; what it takes is written into it.
        FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) throw osError("cannot open", path);
        writeAll(fd.get(), bytes, path);
        if (::close(fd.release()) != 0) throw osError("cannot close", path);
        return;
    }
    // Named after the resolved target, not the link, since a rename cannot cross file systems.
    const std::string temporary = temporaryNameFor(target);
    try {
        writeSynced(temporary, bytes);
        renameOver(temporary, target);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try block, as the temporary name is gone by now. If this throws, the target
    // already holds the new bytes, but the rename may not survive a power loss.
    syncFolder(folderOf(target));
}

void removeAbandonedTemporaries(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::int64_t owner = temporaryNameOwner(name);
        // Zero marks a name that is not a temporary one. This process's own files are skipped
        // because another thread may still be writing them.
        if (owner <= 0 || owner == ::getpid()) continue;
        // Only a writer that is gone: a running one may be about to rename it in.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace AtomicFile
