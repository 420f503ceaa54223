/*
 * Reads a whole file into a string under a byte limit, checking the file type by path before the
 * open and by descriptor after it. The limit is enforced on the bytes that arrive, not on a
 * reported size.
 */
#include "bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tq::replay {

namespace {

// Picks the largest unit that divides evenly: 1048576 gives "1 MiB", 65536 gives "64 KiB", and
// 1536 stays "1536 bytes".
std::string SizeText(size_t bytes) {
    if (bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& why) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(before.st_mode)) {
        why = "not a regular file";
        return std::nullopt;
    }
    // Without blocking: a file swapped for a pipe meanwhile must not stop the runner here.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat opened {};
    // fstat asks about the descriptor itself, so what is checked here is what gets read, whatever
    // the path names by now.
    if (::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        why = "not a regular file";
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= maxBytes) {
        // The one byte past the limit tells a full file from one too large. With a limit of
        // 100000, the reads ask for 65536 and then 34465 bytes; reaching 100001 ends the loop as a
        // failure.
        const size_t want = std::min(sizeof buffer, maxBytes + 1 - text.size());
        const ssize_t got = ::read(file.fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            return std::nullopt;
        }
        // An empty file ends here at once and gives an empty string, not nullopt.
        if (got == 0) return text;
        text.append(buffer, static_cast<size_t>(got));
    }
    why = "larger than " + SizeText(maxBytes);
    return std::nullopt;
}

}  // namespace tq::replay
