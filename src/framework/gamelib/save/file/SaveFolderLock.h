#pragma once

#include <string>

// One writer per save folder: an exclusive lock (flock) on "save.lock" in the folder, held from
// acquire() to the end of the run. The kernel releases it when the process ends, however it ends,
// so a killed game leaves no stale lock behind (only the empty file, which the next run takes); a run
// that ends normally removes the file. Every program that writes the save takes it first:
// the game, the framework's games and the simulator.
class SaveFolderLock {
public:
    static constexpr const char* fileName = "save.lock";

    enum class State {
        // This run holds the folder.
        Held,
        // Another run holds it: this one must not write there.
        HeldElsewhere,
        // No lock could be made (a read-only or missing folder): nobody can hold one, and no save can
        // be written there either; the run goes on without it.
        Unavailable,
    };

    // Takes the lock without waiting; makes the folder when it is missing.
    static SaveFolderLock acquire(const std::string& folder);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    // Lets the lock go.
    ~SaveFolderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // Why the lock is unavailable; empty otherwise.
    const std::string& reason() const { return reason_; }

private:
    SaveFolderLock(State state, int fd, std::string path, std::string reason);
    void release();

    State state_;
    int fd_;
    std::string path_;
    std::string reason_;
};
