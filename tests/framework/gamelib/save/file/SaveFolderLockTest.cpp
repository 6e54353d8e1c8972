/*
 * Checks that a save folder has one holder at a time and that the lock ends with its holder,
 * whether by scope or by a killed process. Each attempt returns a lock object whose state says
 * held, held elsewhere or unavailable. The lock file is a mere trace: after a kill it stays behind
 * without blocking the next holder.
 */
#include "gamelib/save/file/SaveFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gamelib/save/FakeGame.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveFolderLock, OneHolderAtATimeAndTheFolderLeftAsFound) {
    const fs::path folder = fakegame::freshFolder() / "saves";
    {
        SaveFolderLock first = SaveFolderLock::acquire(folder.string());
        ASSERT_EQ(first.state(), SaveFolderLock::State::Held);
        EXPECT_TRUE(fs::exists(folder / SaveFolderLock::fileName));
        // Refused even within the same process. This temporary ends at once, and the check after
        // the move shows that its end did not release the first lock.
        EXPECT_EQ(SaveFolderLock::acquire(folder.string()).state(), SaveFolderLock::State::HeldElsewhere);

        // Moved, it is still the one lock.
        SaveFolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(SaveFolderLock::acquire(folder.string()).state(), SaveFolderLock::State::HeldElsewhere);
    }
    EXPECT_TRUE(fs::is_empty(folder)) << "the lock file goes with the lock";
    EXPECT_TRUE(SaveFolderLock::acquire(folder.string()).held());
}

TEST(SaveFolderLock, AHolderKilledOutrightLeavesNoLock) {
    const fs::path folder = fakegame::freshFolder();
    // The pipe lets the parent wait until the child has the lock; without it the parent might ask
    // first and get it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const SaveFolderLock lock = SaveFolderLock::acquire(folder.string());
        const char held = lock.held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        // The child must not leave this scope, or the lock's destructor would tidy up and the test
        // would no longer show a sudden death.
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(SaveFolderLock::acquire(folder.string()).state(), SaveFolderLock::State::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child has been waited for by now, so the system has closed its files and the outcome
    // does not depend on timing.
    EXPECT_TRUE(fs::exists(folder / SaveFolderLock::fileName)) << "the file stays, the lock does not";
    EXPECT_TRUE(SaveFolderLock::acquire(folder.string()).held());
}

TEST(SaveFolderLock, AFolderThatCannotHoldOneIsUnavailableWithTheReason) {
    const fs::path plain = fakegame::freshFolder() / "plain";
    // A regular file stands where the folder should be, so no path below it can be opened.
    std::ofstream(plain) << "a file";
    const SaveFolderLock lock = SaveFolderLock::acquire(plain.string());
    EXPECT_EQ(lock.state(), SaveFolderLock::State::Unavailable);
    EXPECT_NE(lock.reason().find("cannot open " + (plain / "save.lock").string()), std::string::npos)
        << lock.reason();
}

}  // namespace
