#include "gamelib/save/file/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

SaveFolderLock::SaveFolderLock(State state, int fd, std::string path, std::string reason)
    : state_(state), fd_(fd), path_(std::move(path)), reason_(std::move(reason)) {}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : state_(other.state_),
      fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      reason_(std::move(other.reason_)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        release();
        state_ = other.state_;
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    release();
}

// The file goes while the lock is still held, so that the folder is left as it was found; a run that
// opened it just before finds it gone once it has the lock, and tries again (see acquire).
void SaveFolderLock::release() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(std::exchange(fd_, -1));
}

SaveFolderLock SaveFolderLock::acquire(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/" + fileName;
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0)
            return SaveFolderLock(State::Unavailable, -1, "",
                                  "cannot open " + path + ": " + std::strerror(errno));
        int locked = 0;
        while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            const int reason = errno;
            ::close(fd);
            if (reason == EWOULDBLOCK) return SaveFolderLock(State::HeldElsewhere, -1, "", "");
            return SaveFolderLock(State::Unavailable, -1, "",
                                  "cannot lock " + path + ": " + std::strerror(reason));
        }
        // A lock on a file its holder removed before letting go guards nothing: only the file that
        // stands under the name counts.
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino)
            return SaveFolderLock(State::Held, fd, path, "");
        ::close(fd);
        if (attempt == 100)
            return SaveFolderLock(State::Unavailable, -1, "", "the lock file " + path + " keeps changing");
    }
}
