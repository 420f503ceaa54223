// The desktop game. Its options name where the game keeps its files and where to record the
// commands of the session; the game itself has no command line.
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

// Returns the exit status for a bad command line, so callers can write "return Usage()"; startup
// failures exit with 1 instead.
int Usage() {
    std::fprintf(stderr,
                 "usage: tomequest [--data-dir DIR] [--record FILE] [--web-host URL] [--ca PEM]\n"
                 "  --record FILE   write every command of the session to FILE; replay it with\n"
                 "                  tomequest-sim --script FILE on a copy of the data directory\n"
                 "  --web-host URL  the account web service, https://host[:port], in place of\n"
                 "                  the build's TOMEQUEST_WEB_HOST (an empty URL: no account)\n"
                 "  --ca PEM        CA certificates for the service's certificate, in place of\n"
                 "                  the build's TOMEQUEST_WEB_CA\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    std::string recordFile;
    tq::app::App::OnlineOptions online;
    for (int i = 1; i < argc; ++i) {
        // An empty value counts as missing and ends in Usage(). The --web-host branch tests just
        // for presence, because an empty URL has a meaning there.
        const bool hasValue = i + 1 < argc && argv[i + 1][0] != '\0';
        if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--record") == 0 && hasValue) {
            recordFile = argv[++i];
        } else if (std::strcmp(argv[i], "--web-host") == 0 && i + 1 < argc) {
            online.webHost = argv[++i];
            // A non-empty host must pass the check before anything is opened. An empty one is
            // still stored, which keeps it distinct from an option that was not given.
            if (!online.webHost->empty() && !tq::platform::IsWebServiceHost(*online.webHost)) return Usage();
        } else if (std::strcmp(argv[i], "--ca") == 0 && hasValue) {
            online.caFile = argv[++i];
        } else {
            return Usage();
        }
    }
    // Created before the directory lookup, which needs it to report a failure.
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
    // Made absolute so that a relative --data-dir does not depend on the working directory later.
    // If this fails, the path is used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(dataDir, ec);
    if (!ec) dataDir = absolute.lexically_normal().string();
    tq::platform::DesktopFileSystem files(dataDir);
    tq::platform::SystemClock clock;

    // Declared after files, log and clock, so it is destroyed before the objects it was built
    // with.
    tq::app::App app(files, log, clock, std::random_device{}(), online);
    // Recording is set up before Open; if either reports failure, the program exits with 1 and Run
    // is not reached.
    if (!recordFile.empty() && !app.Record(recordFile)) return 1;
    if (!app.Open()) return 1;
    app.Run();
    return 0;
}
