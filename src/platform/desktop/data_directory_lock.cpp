#include "platform/desktop/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/desktop/desktop_file_system.h"

namespace tq::platform {

namespace {
std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::system_category().message(error);
}
}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::string& dataDirectory)
    : path_(Join(dataDirectory, kFileName)) {
    try {
        DesktopFileSystem(dataDirectory).CreateDirectory(dataDirectory);
    } catch (const FileError& e) {
        failure_ = e.what();
        return;
    }
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        failure_ = Reason("cannot open", path_, errno);
        return;
    }
    // The umask may have narrowed the mode of a new file, and an old one may be wider.
    if (::fchmod(fd_, 0600) != 0) {
        failure_ = Reason("cannot set the mode of", path_, errno);
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Acquired;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    } else {
        failure_ = Reason("cannot lock", path_, errno);
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ < 0) return;
    // Unlocked explicitly: a forked child may still share this open file, which would otherwise
    // keep the lock alive after the close.
    if (state_ == State::Acquired) ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace tq::platform
