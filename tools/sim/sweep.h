#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tq::sim {

// `tomequest-sim sweep`: one autoplay run per seed, in parallel processes of this program.
struct SweepOptions {
    std::string policy = "simple";
    uint32_t firstSeed = 1;
    uint32_t lastSeed = 1;
    double hours = 24;
    int jobs = 1;
    std::string outDir;
    double resetAfter = 900;                 // passed to every run's --reset-after
    std::string clock = "2026-06-01T08:00:00";  // every run's --clock, so that the runs repeat
};

std::optional<SweepOptions> ParseSweepOptions(const std::vector<std::string>& args, std::string& error);
extern const char* const kSweepUsage;

// The arguments of one seed's run (after the program's name).
std::vector<std::string> RunArguments(const SweepOptions& o, uint32_t seed);

// Runs the seeds (`program`: this program's path), writes DIR/run-<seed>.csv (its game log in
// DIR/run-<seed>.log) and DIR/summary.csv, and prints the milestones' spread. 0 done, 1 a run or
// an output failed.
int RunSweep(const SweepOptions& o, const std::string& program, std::ostream& out);

}  // namespace tq::sim
