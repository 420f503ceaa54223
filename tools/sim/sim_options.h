#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tq::sim {

enum class StartMode { None, Title, New, Continue, State };

struct SimOptions {
    std::string dataDir = ".";
    StartMode start = StartMode::None;
    std::string stateFile;
    std::optional<double> seconds;
    // Unset values come from a script's recording header, else the defaults (1/60 s, seed 1, the
    // machine's clock).
    std::optional<double> dt;
    std::optional<uint32_t> seed;
    std::optional<int64_t> localClockTicks;  // --clock, as local 100-ns ticks
    std::string scriptFile;
    std::string recordFile;
    bool noAutosave = false;
    bool save = false;
    // The account web service (https://host:port) and the CA file its certificate is checked
    // against; without a host the account is off.
    std::optional<std::string> webHost;
    std::string caFile;
    bool autoplay = false;   // the balance policy presses the buttons (no script)
    std::string policy = "simple";  // with autoplay: the policy by name (tools/sim/autoplay.h)
    double resetAfter = 0;   // with autoplay: reset a run stalled this many seconds (0: never)
    std::string reportFile;  // one CSV row per simulated minute; "-" for standard output
    std::string dumpFile;    // "-" for standard output
    std::string screenFile;  // "-" for standard output
};

// Parses the command line; on a bad argument returns nullopt and sets `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kSimUsage;

constexpr double kDefaultDt = 1.0 / 60;
// Whether a run of this many seconds at this frame time stays within the frame count and the
// clock's ticks.
bool RunLengthFits(double seconds, double dt);

// Exit statuses besides 0 (done) and 1 (an output or the state file failed).
constexpr int kExitUsage = 2;         // bad arguments or a bad script
constexpr int kExitSaveRefused = 3;   // no save could be loaded: a new game was started instead
constexpr int kExitDirectoryBusy = 4; // another game holds the data directory

}  // namespace tq::sim
