#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tq::sim {

enum class StartMode { None, New, Continue, State };

struct SimOptions {
    std::string dataDir = ".";
    StartMode start = StartMode::None;
    std::string stateFile;
    double seconds = 0;
    double dt = 1.0 / 60.0;
    uint32_t seed = 1;
    std::optional<int64_t> localClockTicks;  // --clock, as local 100-ns ticks
    bool save = false;
    std::string dumpFile;    // "-" for standard output
    std::string screenFile;  // "-" for standard output
};

// Parses the command line; on a bad argument returns nullopt and sets `error`.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kSimUsage;

}  // namespace tq::sim
