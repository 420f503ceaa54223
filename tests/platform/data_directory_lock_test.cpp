/*
 * Checks how a data directory is locked: the directory and lock file come out user-only, one
 * holder keeps out others in the same process and in other processes, and the lock goes when its
 * holder is destroyed or killed. Child processes report by exit status or through a pipe, because
 * a gtest expectation that fails in a child does not reach the parent's results.
 */
#include "platform/desktop/data_directory_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "temp_directory.h"

namespace tq::platform {
namespace {

using State = DataDirectoryLock::State;

mode_t ModeOf(const std::string& path) {
    // Zeroed, so a failed stat gives mode 0 along with the recorded failure.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The state a lock taken in a child process finds, as its exit status.
int StateInChild(const std::string& dir) {
    const pid_t child = ::fork();
    // _exit does not return, so the temporary lock's destructor never runs, nor does the child run
    // the parent's fixture teardown.
    if (child == 0) ::_exit(static_cast<int>(DataDirectoryLock(dir).GetState()));
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit status lies in 0 to 255, so -1 cannot be mistaken for a state when a signal ended
    // the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DataDirectoryLockTest : public ::testing::Test {
  protected:
    testing::TempDirectory temp;
    std::string dir = temp.path() + "/data/tomequest";
};

TEST_F(DataDirectoryLockTest, CreatesAUserOnlyDirectoryAndLockFile) {
    // With no bits masked, the modes below are those the lock itself asked for.
    const mode_t previous = ::umask(0);
    {
        DataDirectoryLock lock(dir);
        EXPECT_TRUE(lock.Acquired());
        EXPECT_EQ(lock.Path(), dir + "/tomequest.lock");
        EXPECT_EQ(ModeOf(temp.path() + "/data"), 0700u);
        EXPECT_EQ(ModeOf(dir), 0700u);
        EXPECT_EQ(ModeOf(lock.Path()), 0600u);
        EXPECT_TRUE(lock.FailureReason().empty());
    }
    ::umask(previous);
}

TEST_F(DataDirectoryLockTest, ASecondLockInTheSameProcessIsRefusedUntilTheFirstGoes) {
    // Held by pointer so that reset() can end this lock in the middle of the test.
    auto first = std::make_unique<DataDirectoryLock>(dir);
    ASSERT_TRUE(first->Acquired());
    {
        DataDirectoryLock second(dir);
        EXPECT_EQ(second.GetState(), State::HeldByAnother);
        EXPECT_FALSE(second.Acquired());
    }
    // The refused lock's end does not release the holder's lock.
    EXPECT_EQ(DataDirectoryLock(dir).GetState(), State::HeldByAnother);
    first.reset();
    // This temporary lock ends with its statement, which leaves the directory free for the next
    // one.
    EXPECT_TRUE(DataDirectoryLock(dir).Acquired());
    // Another directory is another lock.
    DataDirectoryLock here(dir);
    EXPECT_TRUE(DataDirectoryLock(temp.path() + "/other").Acquired());
}

TEST_F(DataDirectoryLockTest, ExcludesAnotherProcessAndIsFreedWhenItsHolderEnds) {
    {
        DataDirectoryLock lock(dir);
        ASSERT_TRUE(lock.Acquired());
        EXPECT_EQ(StateInChild(dir), static_cast<int>(State::HeldByAnother));
    }
    EXPECT_EQ(StateInChild(dir), static_cast<int>(State::Acquired));

    // A holder that is killed leaves no lock behind.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        DataDirectoryLock lock(dir);
        const char ok = lock.Acquired() ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock, so the check below cannot run too early.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_EQ(DataDirectoryLock(dir).GetState(), State::HeldByAnother);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(DataDirectoryLock(dir).Acquired());
}

TEST_F(DataDirectoryLockTest, AFileInTheWayFailsWithItsReasonInsteadOfThrowing) {
    // A path through a regular file fails for every user, root included, unlike one closed by
    // permissions.
    std::ofstream(temp.path() + "/file") << "x";
    const DataDirectoryLock lock(temp.path() + "/file/tomequest");
    EXPECT_EQ(lock.GetState(), State::Failed);
    EXPECT_NE(lock.FailureReason().find("a file is in the way"), std::string::npos)
        << lock.FailureReason();
}

}  // namespace
}  // namespace tq::platform
