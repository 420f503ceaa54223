#pragma once
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tq::platform {

// Files on the local disk under POSIX. Written and copied files are readable by the user only
// (0600) and new directories are 0700, whatever the umask. Every write is on the disk (fsync of
// the file, and of the directory when an entry was added or renamed) before the call returns.
// Deleting a file that does not exist is a no-op. Only regular files are read or written (a
// FIFO or device under the name is refused at once). A write or copy that fails leaves no
// partial file behind. Every failure throws FileError naming the path and the system's reason.
class DesktopFileSystem : public FileSystem {
  public:
    // The directory is not touched here; CreateDirectory makes it when it is first needed.
    explicit DesktopFileSystem(std::string dataDirectory);

    std::string DataDirectory() const override;
    // True for any existing entry (file or directory); false when the path or a parent is
    // missing. Other failures (for example no permission to look) throw.
    bool Exists(const std::string& path) override;
    // Writes through a temporary file in the target's directory and renames it over the target,
    // so the target is either the old file or the whole copy.
    void Copy(const std::string& from, const std::string& to) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    std::string ReadAllText(const std::string& path, size_t maxBytes) override;
    void WriteAllText(const std::string& path, const std::string& text) override;
    void CreateDirectory(const std::string& path) override;
    std::vector<std::string> ListDirectory(const std::string& path) override;

  private:
    std::string dataDirectory_;
};

// Where the desktop build keeps its data: $XDG_DATA_HOME/tomequest when that is an absolute
// path, else $HOME/.local/share/tomequest (the home directory from the user database when HOME
// is unset). Throws FileError when no home directory can be found.
std::string DefaultDataDirectory();
// The same rule on given values (empty means unset); "" when neither gives a directory.
std::string ResolveDataDirectory(std::string_view xdgDataHome, std::string_view home);

}  // namespace tq::platform
