#pragma once
#include <string>

#include "platform/desktop/desktop_file_system.h"
#include "platform/file_system.h"

namespace tq::platform {

// The browser's files: Emscripten's POSIX files over a directory that the page mounted on
// IndexedDB (IDBFS) and filled from it before the game started. Every change asks for a flush
// to IndexedDB, which runs once the current call into the game has returned: a save's whole
// sequence (backup copy, temporary file, rename) then reaches IndexedDB in one transaction,
// never half of it, so a tab closed during a flush leaves the previous save and its backup
// or the new ones. Flushes never overlap; one asked for while another runs follows it.
class WebFileSystem : public FileSystem {
public:
    explicit WebFileSystem(std::string dataDirectory) : files_(std::move(dataDirectory)) {}

    std::string DataDirectory() const override { return files_.DataDirectory(); }
    bool Exists(const std::string& path) override { return files_.Exists(path); }
    void Copy(const std::string& from, const std::string& to) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    std::string ReadAllText(const std::string& path, size_t maxBytes) override {
        return files_.ReadAllText(path, maxBytes);
    }
    void WriteAllText(const std::string& path, const std::string& text) override;
    void CreateDirectory(const std::string& path) override;
    std::vector<std::string> ListDirectory(const std::string& path) override {
        return files_.ListDirectory(path);
    }

private:
    DesktopFileSystem files_;
};

// Asks for a flush of the page's IndexedDB-backed files (see WebFileSystem).
void RequestStorageFlush();

}  // namespace tq::platform
