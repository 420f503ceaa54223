#include "platform/web/web_file_system.h"

#include <emscripten.h>

namespace tq::platform {

// The page's script (src/web/shell/storage.js) owns the flush: it coalesces the requests and
// runs FS.syncfs from a timer, after the game's call has returned.
EM_JS(void, tq_request_storage_flush, (), {
    if (Module.tqStorage) Module.tqStorage.requestFlush();
});

void RequestStorageFlush() { tq_request_storage_flush(); }

namespace {

// Flushes after the operation whether it succeeded or threw: a failed operation may still have
// changed a file (a copy's temporary file, say).
template <typename Operation>
void ThenFlush(Operation operation) {
    try {
        operation();
    } catch (...) {
        RequestStorageFlush();
        throw;
    }
    RequestStorageFlush();
}

}  // namespace

void WebFileSystem::Copy(const std::string& from, const std::string& to) {
    ThenFlush([&] { files_.Copy(from, to); });
}

void WebFileSystem::Move(const std::string& from, const std::string& to) {
    ThenFlush([&] { files_.Move(from, to); });
}

void WebFileSystem::Delete(const std::string& path) {
    ThenFlush([&] { files_.Delete(path); });
}

void WebFileSystem::WriteAllText(const std::string& path, const std::string& text) {
    ThenFlush([&] { files_.WriteAllText(path, text); });
}

void WebFileSystem::CreateDirectory(const std::string& path) {
    ThenFlush([&] { files_.CreateDirectory(path); });
}

}  // namespace tq::platform
