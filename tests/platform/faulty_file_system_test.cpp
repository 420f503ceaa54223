/*
 * Exercises a wrapper that forwards file calls to a real directory on disk and throws FileError
 * where a fault has been planted. The tests plant faults with the wrapper, make calls through it,
 * and then mostly look at the same directory through the unwrapped file system, so the result on
 * disk is judged apart from the faults. Counters live in the wrapper and show how many calls were
 * made and how many failed.
 */
#include "platform/faulty_file_system.h"

#include <gtest/gtest.h>

#include "platform/desktop/desktop_file_system.h"
#include "temp_directory.h"

namespace tq::platform {
namespace {

class FaultyFileSystemTest : public ::testing::Test {
  protected:
    // Members are built from top to bottom: the directory exists before disk takes its path, and
    // disk before files wraps it. Destruction runs backwards, so the directory goes last.
    testing::TempDirectory temp;
    DesktopFileSystem disk{temp.path()};
    FaultyFileSystem files{disk};
    std::string At(const std::string& name) const { return Join(temp.path(), name); }
};

TEST_F(FaultyFileSystemTest, PassesEverythingThroughWithoutFaults) {
    EXPECT_EQ(files.DataDirectory(), temp.path());
    files.CreateDirectory(At("Save"));
    files.WriteAllText(At("Save/a"), "text");
    files.Copy(At("Save/a"), At("Save/b"));
    files.Move(At("Save/b"), At("Save/c"));
    EXPECT_EQ(files.ReadAllText(At("Save/c"), 100), "text");
    files.Delete(At("Save/a"));
    EXPECT_FALSE(files.Exists(At("Save/a")));
    EXPECT_TRUE(disk.Exists(At("Save/c")));
    EXPECT_EQ(files.ListDirectory(At("Save")), std::vector<std::string>{"c"});
    // The Exists call on disk bypasses the wrapper, so only the one made through files is counted.
    EXPECT_EQ(files.Calls(FileOp::Exists), 1);
    EXPECT_EQ(files.Failures(), 0);
}

TEST_F(FaultyFileSystemTest, FailsOnlyTheNthWrite) {
    files.FailNth(FileOp::WriteAllText, 2);
    files.WriteAllText(At("a"), "1");
    try {
        files.WriteAllText(At("a"), "2");
        FAIL() << "no error";
    } catch (const FileError& e) {
        // Without a message of its own, a fault reports the operation, the path and "injected
        // fault".
        EXPECT_EQ(std::string(e.what()), "WriteAllText " + At("a") + ": injected fault");
    }
    files.WriteAllText(At("a"), "3");
    EXPECT_EQ(disk.ReadAllText(At("a"), 10), "3");
    // A failed call counts as a call too: three writes, one of them a failure.
    EXPECT_EQ(files.Calls(FileOp::WriteAllText), 3);
    EXPECT_EQ(files.Failures(), 1);
}

TEST_F(FaultyFileSystemTest, AFailedCallLeavesTheDiskAlone) {
    disk.WriteAllText(At("src"), "new");
    disk.WriteAllText(At("dst"), "old");
    files.FailAlways(FileOp::Move);
    files.FailAlways(FileOp::Copy);
    files.FailAlways(FileOp::Delete);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(files.Move(At("src"), At("dst")), FileError);
        EXPECT_THROW(files.Copy(At("src"), At("dst")), FileError);
        EXPECT_THROW(files.Delete(At("src")), FileError);
    }
    EXPECT_EQ(disk.ReadAllText(At("dst"), 10), "old");
    EXPECT_TRUE(disk.Exists(At("src")));
    // Three rounds of three failing operations give 9.
    EXPECT_EQ(files.Failures(), 9);

    // Clear drops the standing faults, so the move that failed three times now replaces dst.
    files.Clear();
    files.Move(At("src"), At("dst"));
    EXPECT_EQ(disk.ReadAllText(At("dst"), 10), "new");
}

TEST_F(FaultyFileSystemTest, PathFilterRangeAndMessage) {
    // The fault covers matching calls 2 and 3: it starts at the second and lasts for two.
    files.Add(FaultyFileSystem::Fault(FileOp::WriteAllText)
                  .OnCall(2)
                  .Times(2)
                  .OnPath(".tmp")
                  .Saying("No space left on device"));
    const std::string tmp = At("SaveDataV2.sav.tmp");
    const std::string other = At("other");
    files.WriteAllText(tmp, "1");                           // matching call 1
    files.WriteAllText(other, "x");                         // not matching, not counted
    EXPECT_THROW(files.WriteAllText(tmp, "2"), FileError);  // matching call 2
    files.WriteAllText(other, "y");
    try {
        files.WriteAllText(tmp, "3");  // matching call 3
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "No space left on device");
    }
    files.WriteAllText(tmp, "4");  // past the range
    EXPECT_EQ(disk.ReadAllText(tmp, 10), "4");
    EXPECT_EQ(files.Failures(), 2);
    // Calls ignores the path filter: four writes to tmp and two to other.
    EXPECT_EQ(files.Calls(FileOp::WriteAllText), 6);
}

TEST_F(FaultyFileSystemTest, PathFilterMatchesEitherEndOfAMove) {
    files.Add(FaultyFileSystem::Fault(FileOp::Move).Forever().OnPath("SaveDataV2.sav"));
    disk.WriteAllText(At("a"), "a");
    files.Move(At("a"), At("b"));
    EXPECT_THROW(files.Move(At("b"), At("SaveDataV2.sav")), FileError);
    // The move before this failed, so the source has to be put in place for the filter to be tried
    // on the source path.
    disk.WriteAllText(At("SaveDataV2.sav"), "s");
    EXPECT_THROW(files.Move(At("SaveDataV2.sav"), At("c")), FileError);
}

TEST_F(FaultyFileSystemTest, PartialWriteLeavesHalfTheText) {
    // With no call number given, the first write fails. Five of the ten characters reach the disk
    // before the throw.
    files.Add(FaultyFileSystem::Fault(FileOp::WriteAllText).WritingHalf());
    EXPECT_THROW(files.WriteAllText(At("tmp"), "0123456789"), FileError);
    EXPECT_EQ(disk.ReadAllText(At("tmp"), 100), "01234");
}

TEST_F(FaultyFileSystemTest, FaultsAddedLaterCountFromThen) {
    files.WriteAllText(At("a"), "1");
    files.WriteAllText(At("a"), "2");
    // The two writes above came before the fault and don't count towards it, so "first" means the
    // third write of this test.
    files.FailNth(FileOp::WriteAllText, 1);
    EXPECT_THROW(files.WriteAllText(At("a"), "3"), FileError);
    files.WriteAllText(At("a"), "4");
    EXPECT_THROW(files.ReadAllText(At("a"), 0), FileTooLarge);  // the inner error comes through
    files.FailAlways(FileOp::ReadAllText);
    files.FailAlways(FileOp::Exists);
    files.FailAlways(FileOp::CreateDirectory);
    files.FailAlways(FileOp::ListDirectory);
    EXPECT_THROW(files.ListDirectory(temp.path()), FileError);
    EXPECT_THROW(files.ReadAllText(At("a"), 10), FileError);
    EXPECT_THROW(files.Exists(At("a")), FileError);
    EXPECT_THROW(files.CreateDirectory(At("d")), FileError);
    EXPECT_FALSE(disk.Exists(At("d")));
}

}  // namespace
}  // namespace tq::platform
