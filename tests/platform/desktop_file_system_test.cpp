/*
 * Runs the desktop file system against real files in a temporary directory, and checks how the
 * data directory is chosen from the environment. Many tests prepare or inspect files with plain
 * streams and std::filesystem, so that a mistake in the code under test does not cancel itself
 * out. Calls that could block, or that need a process-wide limit, run in a forked child with a
 * deadline. The recurring rules are user-only modes, FileError on failure, a target that survives
 * a failed copy or move, and no temporary file left behind.
 */
#include "platform/desktop/desktop_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <vector>

#include "temp_directory.h"

namespace tq::platform {
namespace {

namespace fs = std::filesystem;

// Sets a umask for the life of a test and restores the previous one.
class ScopedUmask {
  public:
    // umask returns the mask it replaces, so one call both sets and saves. The mask belongs to the
    // whole process and would leak into later tests if it were not put back.
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }

  private:
    mode_t previous_;
};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100600 for a regular
    // file becomes 0600.
    return st.st_mode & 07777;
}

// A file that cannot be opened reads as an empty string, so comparing with "" does not prove that
// the file exists.
std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteRaw(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    // Set after the write because the umask narrows the mode of a newly created file; this gives
    // the exact mode. The stream above is a temporary, already closed here.
    fs::permissions(path, static_cast<fs::perms>(mode));
}

// Names of the entries of a directory, to show that no temporary file was left behind.
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to be comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs check in a child process: true when it returned true within the limit. A call that
// blocks forever fails the test instead of hanging the run.
bool PassesWithin(std::chrono::milliseconds limit, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    // Only the exit status gets back to the parent, so check has to return its verdict instead of
    // using expectations.
    if (child == 0) ::_exit(check() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, which leaves room to test the
    // deadline between polls 5 ms apart.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "still blocked after " << limit.count() << " ms";
            return false;
        }
        ::usleep(5000);
    }
    // A child that was ended by a signal counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DesktopFileSystemTest : public ::testing::Test {
  protected:
    testing::TempDirectory temp;
    // Declared after temp, so the directory is there when this is built and is removed after it is
    // gone.
    DesktopFileSystem files{temp.path()};
    std::string At(const std::string& name) const { return Join(temp.path(), name); }
};

// Bytes that a careless text path would alter: a byte order mark, non-ASCII text, a real NUL, CRLF
// and two bytes that are not valid UTF-8. The NUL is appended as a one-character string because a
// literal converted to std::string ends at its first NUL.
const std::string kSaveLike =
    "\xEF\xBB\xBF{\"UserName\":\"勇者\\u0000\",\"Note\":\"存档路径：\"}Check" +
    std::string(1, '\0') + "\r\n\xff\xfe end";

TEST_F(DesktopFileSystemTest, WriteThenReadGivesTheExactBytes) {
    for (const std::string& text : {std::string(), kSaveLike, std::string(200'000, 'x') + "尾"}) {
        files.WriteAllText(At("a.sav"), text);
        EXPECT_EQ(ReadRaw(At("a.sav")), text);
        // The limit equals the size, so a file exactly at the limit must pass, including 0 for the
        // empty text.
        EXPECT_EQ(files.ReadAllText(At("a.sav"), text.size()), text);
    }
}

TEST_F(DesktopFileSystemTest, WriteReplacesALongerFileEntirely) {
    files.WriteAllText(At("a.sav"), std::string(5000, 'o'));
    files.WriteAllText(At("a.sav"), "short");
    EXPECT_EQ(ReadRaw(At("a.sav")), "short");
}

TEST_F(DesktopFileSystemTest, WrittenFilesAreUserOnlyWhateverTheUmask) {
    {
        ScopedUmask open(0);
        files.WriteAllText(At("new.sav"), "x");
    }
    {
        // A umask that strips the owner's own write bit must not leave a read-only file.
        ScopedUmask strict(0277);
        // 0600 asked for at creation would come out as 0400 under this mask, so the mode has to be
        // settled separately.
        files.WriteAllText(At("strict.sav"), "x");
    }
    // Opening an existing file keeps its mode, so the overwrite must narrow 0666 itself.
    WriteRaw(At("wide.sav"), "old", 0666);
    files.WriteAllText(At("wide.sav"), "new");

    EXPECT_EQ(ModeOf(At("new.sav")), 0600u);
    EXPECT_EQ(ModeOf(At("strict.sav")), 0600u);
    EXPECT_EQ(ModeOf(At("wide.sav")), 0600u);
}

TEST_F(DesktopFileSystemTest, WriteIntoAMissingDirectoryFailsNamingThePath) {
    const std::string path = At("no-such-dir/a.sav");
    // Caught by hand, not with EXPECT_THROW, because the message is checked too: it must hold both
    // the path and the system's own error text.
    try {
        files.WriteAllText(path, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
            << e.what();
    }
}

TEST_F(DesktopFileSystemTest, WriteOverADirectoryFails) {
    fs::create_directory(At("d"));
    EXPECT_THROW(files.WriteAllText(At("d"), "x"), FileError);
}

TEST_F(DesktopFileSystemTest, ReadRefusesAFileOverTheLimit) {
    WriteRaw(At("big"), std::string(101, 'b'));
    // The limit is inclusive: 101 bytes pass at 101 and are refused at 100, with the real size in
    // the message.
    EXPECT_EQ(files.ReadAllText(At("big"), 101).size(), 101u);
    try {
        files.ReadAllText(At("big"), 100);
        FAIL() << "no error";
    } catch (const FileTooLarge& e) {
        EXPECT_NE(std::string(e.what()).find("101 bytes"), std::string::npos) << e.what();
    }
}

TEST_F(DesktopFileSystemTest, LimitHoldsForWhatIsReadNotOnlyForTheReportedSize) {
    // Files under /proc report size 0 but have content, like a file that grows while read.
    EXPECT_THROW(files.ReadAllText("/proc/self/status", 10), FileTooLarge);
    // With 1 MiB allowed the same file reads normally, so the refusal above came from the limit
    // and not from /proc.
    EXPECT_NE(files.ReadAllText("/proc/self/status", 1 << 20).find("Name:"), std::string::npos);
}

TEST_F(DesktopFileSystemTest, ReadFailures) {
    EXPECT_THROW(files.ReadAllText(At("missing"), 100), FileError);
    EXPECT_THROW(files.ReadAllText(At("missing-dir/file"), 100), FileError);
    // Linux lets a directory be opened for reading and fails only at the read, so this takes
    // another path than a missing file.
    fs::create_directory(At("d"));
    EXPECT_THROW(files.ReadAllText(At("d"), 100), FileError);
    // A device reports size 0 and never ends; only regular files are read.
    EXPECT_THROW(files.ReadAllText("/dev/zero", 1024), FileError);
}

TEST_F(DesktopFileSystemTest, AFifoUnderTheNameIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(At("SaveDataV2.sav").c_str(), 0600), 0);
    // True only for a FileError with the expected reason; success or some other FileError gives
    // false.
    auto refused = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const FileError& e) {
            return std::string(e.what()).find("not a regular file") != std::string::npos;
        }
        return false;
    };
    // A plain open of a FIFO for reading waits for a writer, hence the child and its 5 seconds.
    EXPECT_TRUE(PassesWithin(std::chrono::seconds(5), [&] {
        return refused([&] { files.ReadAllText(At("SaveDataV2.sav"), 100); });
    }));
    EXPECT_TRUE(PassesWithin(std::chrono::seconds(5), [&] {
        return refused([&] { files.Copy(At("SaveDataV2.sav"), At("SaveDataV2.bak")); });
    }));
    // The refused copy must have created neither its target nor a temporary file.
    EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"SaveDataV2.sav"}));
}

TEST_F(DesktopFileSystemTest, AWriteOrCopyThatFailsMidwayLeavesNoPartialFile) {
    WriteRaw(At("src"), std::string(50'000, 's'));
    WriteRaw(At("old"), "old text");
    // In a child: a file size limit makes the writes fail part way, as a full disk does.
    EXPECT_TRUE(PassesWithin(std::chrono::seconds(10), [&] {
        ::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
        // Soft and hard limit are both 10,000 bytes, so the 50,000-byte writes break off part way.
        // An unprivileged process cannot raise a hard limit again, which is one more reason to do
        // this in a child.
        const rlimit limit{10'000, 10'000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        auto fails = [](const std::function<void()>& call) {
            try {
                call();
            } catch (const FileError&) {
                return true;
            }
            return false;
        };
        // Covers a write to a new name, a write over an existing file and a copy; the chain stops
        // at the first call that does not fail.
        return fails([&] { files.WriteAllText(At("SaveDataV2.sav.tmp"), std::string(50'000, 'n')); }) &&
               fails([&] { files.WriteAllText(At("old"), std::string(50'000, 'n')); }) &&
               fails([&] { files.Copy(At("src"), At("SaveDataV2.bak")); });
    }));
    // "old" is gone as well: a failed WriteAllText removes the file it was writing, earlier text
    // included. A caller that must keep the earlier contents has to write under another name and
    // then Move it into place.
    EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"src"}));
}

TEST_F(DesktopFileSystemTest, AFifoIsNotWrittenThroughAndIsLeftInPlace) {
    ASSERT_EQ(::mkfifo(At("SaveDataV2.sav.tmp").c_str(), 0600), 0);
    // Opening a FIFO for writing can wait for a reader, so this too runs against a deadline.
    EXPECT_TRUE(PassesWithin(std::chrono::seconds(5), [&] {
        try {
            files.WriteAllText(At("SaveDataV2.sav.tmp"), "text");
        } catch (const FileError&) {
            return true;
        }
        return false;
    }));
    // The cleanup after a failed write, which removes a partial regular file, must not remove the
    // FIFO.
    EXPECT_TRUE(fs::is_fifo(At("SaveDataV2.sav.tmp")));
}

TEST_F(DesktopFileSystemTest, ListsTheNamesOfADirectory) {
    EXPECT_TRUE(files.ListDirectory(temp.path()).empty());
    // A missing directory lists as empty, while a regular file in its place is an error, as the
    // last line of this test shows.
    EXPECT_TRUE(files.ListDirectory(At("missing")).empty());
    files.WriteAllText(At("b"), "x");
    files.WriteAllText(At(".hidden"), "x");
    fs::create_directory(At("d"));
    std::vector<std::string> names = files.ListDirectory(temp.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "b", "d"}));
    EXPECT_THROW(files.ListDirectory(At("b")), FileError);
}

TEST(CopyTemporaryNameTest, RecognisesOnlyTheCopyTemporariesOfTheTarget) {
    struct Case {
        const char* name;
        bool matches;
    };
    // A match is a dot, the target's name, another dot and exactly six letters or digits. The
    // refusals lack the leading dot, have five or seven characters, contain a hyphen, belong to
    // another target or have no suffix.
    const Case cases[] = {
        {".SaveDataV2.bak.Ab12Zx", true},  {".SaveDataV2.bak.000000", true},
        {"SaveDataV2.bak.Ab12Zx", false},  {".SaveDataV2.bak.Ab12Z", false},
        {".SaveDataV2.bak.Ab12Zxy", false}, {".SaveDataV2.bak.Ab-2Zx", false},
        {".SaveDataV2.sav.Ab12Zx", false}, {".SaveDataV2.bak", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCopyTemporaryName(c.name, "SaveDataV2.bak"), c.matches) << c.name;
}

TEST_F(DesktopFileSystemTest, MoveReplacesTheTargetAndKeepsTheMode) {
    files.WriteAllText(At("SaveDataV2.sav.tmp"), "new");
    // The old target has mode 0644, so the 0600 found after the move came with the source file.
    WriteRaw(At("SaveDataV2.sav"), "old");
    files.Move(At("SaveDataV2.sav.tmp"), At("SaveDataV2.sav"));
    EXPECT_EQ(ReadRaw(At("SaveDataV2.sav")), "new");
    EXPECT_FALSE(files.Exists(At("SaveDataV2.sav.tmp")));
    EXPECT_EQ(ModeOf(At("SaveDataV2.sav")), 0600u);
}

TEST_F(DesktopFileSystemTest, MoveIntoAnotherDirectory) {
    files.CreateDirectory(At("sub"));
    files.WriteAllText(At("a"), "moved");
    files.Move(At("a"), At("sub/b"));
    EXPECT_EQ(ReadRaw(At("sub/b")), "moved");
    EXPECT_FALSE(fs::exists(At("a")));
}

TEST_F(DesktopFileSystemTest, MoveOfAMissingFileFailsAndLeavesTheTarget) {
    WriteRaw(At("target"), "kept");
    EXPECT_THROW(files.Move(At("missing"), At("target")), FileError);
    EXPECT_EQ(ReadRaw(At("target")), "kept");
}

TEST_F(DesktopFileSystemTest, CopyOverwritesTheTargetWithAUserOnlyFile) {
    WriteRaw(At("SaveDataV2.sav"), kSaveLike, 0644);
    // Longer and more widely readable than the source, so leftover bytes or a kept mode would
    // show.
    WriteRaw(At("SaveDataV2.bak"), std::string(10'000, 'o'), 0666);
    files.Copy(At("SaveDataV2.sav"), At("SaveDataV2.bak"));
    EXPECT_EQ(ReadRaw(At("SaveDataV2.bak")), kSaveLike);
    EXPECT_EQ(ReadRaw(At("SaveDataV2.sav")), kSaveLike);
    EXPECT_EQ(ModeOf(At("SaveDataV2.bak")), 0600u);
    EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"SaveDataV2.bak", "SaveDataV2.sav"}));
}

TEST_F(DesktopFileSystemTest, CopyOfALargeFileToANewName) {
    std::string big;
    // Running numbers, about 289,000 bytes in all, reveal a lost, repeated or swapped block, which
    // a run of one character would not.
    for (int i = 0; i < 50'000; ++i) big += std::to_string(i) + ",";
    WriteRaw(At("src"), big);
    files.Copy(At("src"), At("dst"));
    EXPECT_EQ(ReadRaw(At("dst")), big);
    EXPECT_EQ(ModeOf(At("dst")), 0600u);
}

TEST_F(DesktopFileSystemTest, FailedCopyLeavesTheTargetAndNoTemporaryFile) {
    WriteRaw(At("target"), "kept");
    fs::create_directory(At("dir"));
    // Three ways to fail: the source is missing, the source is a directory, and the target's
    // directory is missing.
    EXPECT_THROW(files.Copy(At("missing"), At("target")), FileError);
    EXPECT_THROW(files.Copy(At("dir"), At("target")), FileError);
    EXPECT_THROW(files.Copy(At("target"), At("missing-dir/target")), FileError);
    EXPECT_EQ(ReadRaw(At("target")), "kept");
    EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"dir", "target"}));
}

TEST_F(DesktopFileSystemTest, CopyOntoADirectoryFailsAndCleansUp) {
    WriteRaw(At("src"), "x");
    fs::create_directory(At("dir"));
    // The source is readable and the directory writable, so it is the target that cannot be
    // replaced, and a temporary copy made by then must be removed.
    EXPECT_THROW(files.Copy(At("src"), At("dir")), FileError);
    EXPECT_TRUE(fs::is_directory(At("dir")));
    EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{"dir", "src"}));
}

TEST_F(DesktopFileSystemTest, ExistsAndDelete) {
    EXPECT_FALSE(files.Exists(At("a")));
    // Here the parent is missing; once "a" is a file the system reports a different error for the
    // same path, and both must answer false.
    EXPECT_FALSE(files.Exists(At("a/b")));
    files.WriteAllText(At("a"), "x");
    EXPECT_TRUE(files.Exists(At("a")));
    // A path through a file is simply not there.
    EXPECT_FALSE(files.Exists(At("a/b")));
    files.Delete(At("a"));
    EXPECT_FALSE(files.Exists(At("a")));
    EXPECT_FALSE(fs::exists(At("a")));
    // Deleting what is not there is a no-op, so cleanup code need not ask first.
    EXPECT_NO_THROW(files.Delete(At("a")));
    EXPECT_NO_THROW(files.Delete(At("missing-dir/a")));
}

TEST_F(DesktopFileSystemTest, DeleteOfADirectoryFails) {
    fs::create_directory(At("d"));
    // The directory is empty, so std::filesystem::remove would have taken it; Delete must refuse.
    EXPECT_THROW(files.Delete(At("d")), FileError);
    EXPECT_TRUE(fs::is_directory(At("d")));
}

TEST_F(DesktopFileSystemTest, CreateDirectoryMakesUserOnlyParents) {
    ScopedUmask open(0);
    const std::string deep = At("data/tomequest/Save");
    // The trailing slash must not count as one more, nameless directory.
    files.CreateDirectory(deep + "/");
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(files.Exists(deep));
    EXPECT_EQ(ModeOf(At("data")), 0700u);
    EXPECT_EQ(ModeOf(At("data/tomequest")), 0700u);
    EXPECT_EQ(ModeOf(deep), 0700u);
    // Existing directories are fine, and their modes are left alone.
    fs::permissions(At("data"), static_cast<fs::perms>(0755));
    EXPECT_NO_THROW(files.CreateDirectory(deep));
    // The user-only mode goes to directories the call creates, not to those it finds.
    EXPECT_EQ(ModeOf(At("data")), 0755u);
}

TEST_F(DesktopFileSystemTest, CreateDirectoryIsUserOnlyUnderAStrictUmask) {
    ScopedUmask strict(0277);
    // A directory made as 0700 under this mask starts as 0500, where an ordinary owner cannot
    // create "b". The mode of "a" therefore has to be right before the next level is made.
    files.CreateDirectory(At("a/b"));
    EXPECT_EQ(ModeOf(At("a")), 0700u);
    EXPECT_EQ(ModeOf(At("a/b")), 0700u);
}

TEST_F(DesktopFileSystemTest, CreateDirectoryFailsWhereAFileIsInTheWay) {
    WriteRaw(At("file"), "x");
    // The file stands first as the directory itself, then as its parent; an empty path is refused
    // too.
    EXPECT_THROW(files.CreateDirectory(At("file")), FileError);
    EXPECT_THROW(files.CreateDirectory(At("file/sub")), FileError);
    EXPECT_THROW(files.CreateDirectory(""), FileError);
}

TEST_F(DesktopFileSystemTest, RelativePathsWork) {
    // The current directory is shared by the whole process, so it is restored at the end, before
    // the temporary directory goes away.
    const fs::path previous = fs::current_path();
    fs::current_path(temp.path());
    files.WriteAllText("rel", "r");
    // A bare name has no directory part, so the copy has to cope without one when it places its
    // temporary file.
    files.Copy("rel", "rel2");
    files.Move("rel2", "rel3");
    EXPECT_EQ(files.ReadAllText("rel3", 10), "r");
    fs::current_path(previous);
}

TEST(DataDirectoryTest, ResolvesByTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG path wins, with or without a trailing slash; an empty or relative one gives
    // way to the home directory. With neither, the result is empty and not a path below the root.
    const Case cases[] = {
        {"/xdg/data", "/home/u", "/xdg/data/tomequest"},
        {"/xdg/data/", "/home/u", "/xdg/data/tomequest"},
        {"", "/home/u", "/home/u/.local/share/tomequest"},
        {"relative/data", "/home/u", "/home/u/.local/share/tomequest"},
        {"", "/home/u/", "/home/u/.local/share/tomequest"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveDataDirectory(c.xdg, c.home), c.expected) << c.xdg << " | " << c.home;
}

TEST(DataDirectoryTest, DefaultReadsTheEnvironment) {
    const char* oldXdg = ::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv below may invalidate the pointer that getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DefaultDataDirectory(), "/tmp/xdg-test/tomequest");
    ::unsetenv("XDG_DATA_HOME");
    // The home directory depends on who runs the test, so only the tail of the path is checked.
    EXPECT_EQ(fs::path(DefaultDataDirectory()).filename(), "tomequest");
    EXPECT_NE(DefaultDataDirectory().find("/.local/share/tomequest"), std::string::npos);
    // If the variable was not set before, unsetenv has already left it as it was.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace tq::platform
