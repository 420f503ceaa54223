// The headless runner with the desktop ad provider on its driven clock, and pointed at the
// account service on loopback with --web-host and --ca.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "loopback_service.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/machine_device_identity.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// Runs the runner binary; the record it dumps to standard output.
nlohmann::json RunSim(const std::string& args, int& exitCode) {
    const std::string command = std::string(TOMEQUEST_SIM_PATH) + " " + args + " --dump - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while (pipe && (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = pipe ? pclose(pipe) : -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode == 0 ? nlohmann::json::parse(out) : nlohmann::json();
}

std::string WriteScript(const std::string& dir, const std::string& text) {
    const std::string path = dir + "/script.txt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

constexpr const char* kToTheAdMenu =
    "0 CloseTeach\n"
    "0.1 MainMenuSelect 2\n"
    "0.2 ADPageSelect 1\n"
    "0.3 外部资本介入\n"
    "0.4 ADUseAllow\n"
    "0.5 CloseHelp\n"
    "0.6 外部资本介入\n";

TEST(SimOnline, AScriptAgreesToAdsWatchesAVideoAndIsRewarded) {
    testing::TempDir dir;
    const std::string script = WriteScript(dir.path(), std::string(kToTheAdMenu) +
                                                           "2.5 showAutoAd\n"
                                                           "9 CloseHelp\n");
    int code = 0;
    const auto record = RunSim("--data-dir " + dir.path() + " --new --clock 2026-06-01T12:00:00 --script " + script, code);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(record["ADAllow"].get<bool>());
    EXPECT_EQ(record["ADTimes"], 1);
    // An hour of ticks less those run since, and less what the video's seconds away took as
    // offline time.
    EXPECT_GT(record["ADBuff"].get<int>(), 7150);
    EXPECT_LE(record["ADBuff"].get<int>(), 7200);
}

TEST(SimOnline, TheRunnerLogsInAndSpendsAnAdFreeUseAtTheService) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path());
    // The runner's device identifier, as it works it out on this machine and data directory.
    const std::string data = dir.path() + "/data";
    platform::DesktopFileSystem files(data);
    platform::MemoryLog log;
    const std::string device = platform::MachineDeviceIdentity(files, log).DeviceId();
    service.Store().Put("player1", device, 3);

    const std::string script = WriteScript(dir.path(), std::string(kToTheAdMenu) +
                                                           "0.7 ShowLoginMenu\n"
                                                           "0.8 Do登录 \"player1\"\n"
                                                           "1 CloseLoginMenu\n"
                                                           "1.1 Do消耗次数\n"
                                                           "1.2 CloseHelp\n");
    int code = 0;
    const auto record = RunSim("--data-dir " + data + " --new --script " + script + " --web-host " +
                                   service.Host() + " --ca " + service.Certificates().caFile,
                               code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(record["UserName"], "player1");
    EXPECT_EQ(record["ADTimes"], 1);
    EXPECT_GT(record["ADBuff"].get<int>(), 7190);  // no video: no time away
    EXPECT_EQ(service.Store().Uses("player1", device), 2);
}

}  // namespace
}  // namespace tq
