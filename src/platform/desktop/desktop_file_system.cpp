#include "platform/desktop/desktop_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace tq::platform {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kDirectoryMode = 0700;
constexpr size_t kChunkBytes = 64 * 1024;

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path, int error) {
    throw FileError(what + " " + path + ": " + std::system_category().message(error));
}

// Owns a descriptor; Close reports the failure that a plain close in a destructor would hide.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void Close(const std::string& path) {
        const int fd = std::exchange(fd_, -1);
        // After a failed close the descriptor is gone on Linux; retrying could close another.
        if (::close(fd) != 0 && errno != EINTR) ThrowErrno("cannot close", path, errno);
    }

  private:
    int fd_;
};

std::string ParentDirectory(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path, errno);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// Returns 0 at the end of the file.
size_t ReadSome(int fd, char* buffer, size_t size, const std::string& path) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) ThrowErrno("cannot read", path, errno);
    }
}

void SyncFile(int fd, const std::string& path) {
    if (::fsync(fd) != 0) ThrowErrno("cannot flush", path, errno);
}

// Makes a new, removed or renamed entry of the directory durable.
void SyncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) ThrowErrno("cannot open directory", dir, errno);
    // Some file systems cannot sync a directory at all; their entries are as durable as it gets.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        ThrowErrno("cannot flush directory", dir, errno);
    fd.Close(dir);
}

// Regular files were opened without blocking only to look at them first; reads and writes block.
void ClearNonBlocking(int fd, const std::string& path) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        ThrowErrno("cannot set the mode of", path, errno);
}

// Opens a regular file for reading and returns its size. The open does not block, so a FIFO
// or a device under the name is refused instead of waiting forever for a writer.
Fd OpenForReading(const std::string& path, off_t& size) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) ThrowErrno("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) ThrowErrno("cannot inspect", path, errno);
    if (!S_ISREG(st.st_mode)) throw FileError("cannot read " + path + ": not a regular file");
    ClearNonBlocking(fd.get(), path);
    size = st.st_size;
    return fd;
}

// Removes a file being written unless the write got to its end.
class RemovedUnlessCompleted {
  public:
    explicit RemovedUnlessCompleted(std::string path) : path_(std::move(path)) {}
    RemovedUnlessCompleted(const RemovedUnlessCompleted&) = delete;
    RemovedUnlessCompleted& operator=(const RemovedUnlessCompleted&) = delete;
    ~RemovedUnlessCompleted() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    void Completed() { path_.clear(); }

  private:
    std::string path_;
};

// A temporary file beside a target; removed again unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(const std::string& target) {
        const std::filesystem::path t(target);
        // Appended piece by piece: GCC 12 reports a false -Wrestrict on "." + std::string.
        std::string hidden(".");
        hidden += t.filename().string();
        hidden += ".XXXXXX";
        std::string name = (t.parent_path() / hidden).string();
        std::vector<char> buffer(name.begin(), name.end());
        buffer.push_back('\0');
        const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
        if (fd < 0) ThrowErrno("cannot create a temporary file for", target, errno);
        fd_ = std::make_unique<Fd>(fd);
        path_ = buffer.data();
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        fd_.reset();
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    Fd& fd() { return *fd_; }
    const std::string& path() const { return path_; }
    void Released() { path_.clear(); }

  private:
    std::unique_ptr<Fd> fd_;
    std::string path_;
};

}  // namespace

DesktopFileSystem::DesktopFileSystem(std::string dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

std::string DesktopFileSystem::DataDirectory() const {
    return dataDirectory_;
}

bool DesktopFileSystem::Exists(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowErrno("cannot inspect", path, errno);
}

void DesktopFileSystem::Copy(const std::string& from, const std::string& to) {
    off_t size = 0;
    Fd source = OpenForReading(from, size);
    TempFile temp(to);
    if (::fchmod(temp.fd().get(), kFileMode) != 0)
        ThrowErrno("cannot set the mode of", temp.path(), errno);
    std::vector<char> buffer(kChunkBytes);
    while (const size_t got = ReadSome(source.get(), buffer.data(), buffer.size(), from))
        WriteAll(temp.fd().get(), buffer.data(), got, temp.path());
    SyncFile(temp.fd().get(), temp.path());
    temp.fd().Close(temp.path());
    source.Close(from);
    if (::rename(temp.path().c_str(), to.c_str()) != 0) ThrowErrno("cannot replace", to, errno);
    temp.Released();
    SyncDirectory(ParentDirectory(to));
}

void DesktopFileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw FileError("cannot move " + from + " to " + to + ": " +
                        std::system_category().message(errno));
    const std::string toDir = ParentDirectory(to);
    SyncDirectory(toDir);
    const std::string fromDir = ParentDirectory(from);
    if (fromDir != toDir) SyncDirectory(fromDir);
}

void DesktopFileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return;
    ThrowErrno("cannot delete", path, errno);
}

std::string DesktopFileSystem::ReadAllText(const std::string& path, size_t maxBytes) {
    off_t size = 0;
    Fd fd = OpenForReading(path, size);
    if (static_cast<uint64_t>(size) > maxBytes)
        throw FileTooLarge("cannot read " + path + ": " + std::to_string(size) +
                           " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    std::string text;
    text.reserve(static_cast<size_t>(size));
    std::vector<char> buffer(kChunkBytes);
    // The file may still grow while it is read; the limit holds for what is actually read.
    while (const size_t got = ReadSome(fd.get(), buffer.data(), buffer.size(), path)) {
        if (got > maxBytes - text.size())
            throw FileTooLarge("cannot read " + path + ": it grew past the " +
                               std::to_string(maxBytes) + " bytes allowed");
        text.append(buffer.data(), got);
    }
    fd.Close(path);
    return text;
}

void DesktopFileSystem::WriteAllText(const std::string& path, const std::string& text) {
    bool created = true;
    // Not blocking: a FIFO without a reader fails at once (ENXIO) instead of waiting.
    int raw = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, kFileMode);
    if (raw < 0 && errno == EEXIST) {
        created = false;
        raw = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    }
    Fd fd(raw);
    if (fd.get() < 0) ThrowErrno("cannot open for writing", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) ThrowErrno("cannot inspect", path, errno);
    // Checked before truncating: a device or FIFO under the name is refused and left alone.
    if (!S_ISREG(st.st_mode)) throw FileError("cannot write " + path + ": not a regular file");
    ClearNonBlocking(fd.get(), path);
    // A failure from here on removes the partial file: it would hold the disk's space and make
    // every later write of this name fail on a full disk.
    RemovedUnlessCompleted partial(path);
    if (::ftruncate(fd.get(), 0) != 0) ThrowErrno("cannot truncate", path, errno);
    // The umask may have narrowed a new file's mode, and an old file may have been wider.
    if (::fchmod(fd.get(), kFileMode) != 0) ThrowErrno("cannot set the mode of", path, errno);
    WriteAll(fd.get(), text.data(), text.size(), path);
    SyncFile(fd.get(), path);
    fd.Close(path);
    partial.Completed();
    if (created) SyncDirectory(ParentDirectory(path));
}

std::vector<std::string> DesktopFileSystem::ListDirectory(const std::string& path) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
    if (!dir) {
        if (errno == ENOENT) return {};
        ThrowErrno("cannot list", path, errno);
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) ThrowErrno("cannot list", path, errno);
            return names;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
}

void DesktopFileSystem::CreateDirectory(const std::string& path) {
    if (path.empty()) throw FileError("cannot create a directory with an empty path");
    std::filesystem::path prefix;
    for (const auto& part : std::filesystem::path(path)) {
        if (part.empty()) continue;  // a trailing separator
        prefix /= part;
        const std::string current = prefix.string();
        if (::mkdir(current.c_str(), kDirectoryMode) == 0) {
            // mkdir applies the umask; the directory must be the user's alone regardless.
            if (::chmod(current.c_str(), kDirectoryMode) != 0)
                ThrowErrno("cannot set the mode of", current, errno);
            continue;
        }
        const int error = errno;
        struct stat st {};
        if (::stat(current.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            throw FileError("cannot create directory " + current + ": a file is in the way");
        }
        ThrowErrno("cannot create directory", current, error);
    }
}

std::string ResolveDataDirectory(std::string_view xdgDataHome, std::string_view home) {
    // Relative values are invalid by the XDG rules and must be ignored.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return Join(std::string(xdgDataHome), "tomequest");
    if (!home.empty()) return Join(std::string(home), ".local/share/tomequest");
    return "";
}

std::string DefaultDataDirectory() {
    const char* xdg = ::getenv("XDG_DATA_HOME");
    const char* home = ::getenv("HOME");
    std::string dir = ResolveDataDirectory(xdg ? xdg : "", home ? home : "");
    if (!dir.empty()) return dir;

    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (error == 0 && found != nullptr && found->pw_dir != nullptr)
        dir = ResolveDataDirectory("", found->pw_dir);
    if (dir.empty())
        throw FileError("cannot find a data directory: neither XDG_DATA_HOME nor HOME is set");
    return dir;
}

}  // namespace tq::platform
