// The desktop game. Its only option names where the game keeps its files; the game itself has
// no command line.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/app.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/stderr_log.h"
#include "platform/desktop/system_clock.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tomequest [--data-dir DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            dataDir = argv[++i];
        } else {
            return Usage();
        }
    }
    tq::platform::StderrLog log;
    if (dataDir.empty()) {
        try {
            dataDir = tq::platform::DefaultDataDirectory();
        } catch (const tq::platform::FileError& e) {
            log.Error(std::string("找不到数据目录: ") + e.what());
            return 1;
        }
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(dataDir, ec);
    if (!ec) dataDir = absolute.lexically_normal().string();
    tq::platform::DesktopFileSystem files(dataDir);
    tq::platform::SystemClock clock;
    tq::platform::Platform platform{files, clock, log};

    tq::app::App app(platform, std::random_device{}());
    if (!app.Open()) return 1;
    app.Run();
    return 0;
}
