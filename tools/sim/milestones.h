#pragma once
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tq::sim {

// What a designer asks of a run, read from its report (balance_report.h, with a policy's
// columns): when each milestone came, in hours of play time, and which currency held the run
// back longest.
inline constexpr std::array<std::string_view, 11> kMilestones{
    "first_reset",  "boss_100",     "boss_200",       "boss_300",        "boss_500_hard_unlocked",
    "first_hard_run", "hard_100",   "first_summon",   "first_artifact",  "first_hero_skill",
    "artifact_level_50"};

struct RunMilestones {
    std::array<std::optional<double>, kMilestones.size()> hours{};
    // The currency whose holding stayed below the cheapest thing it could buy for the most
    // minutes (counted once it had been held at all); empty when none ever did.
    std::string bottleneck;
    int64_t bottleneckMinutes = 0;
    // Per currency of spending.h, those minutes, and the minutes of the report.
    std::vector<int64_t> shortMinutes;
    int64_t minutes = 0;
};

// Reads a report; nullopt (with `error`) when it lacks the columns.
std::optional<RunMilestones> ReadMilestones(std::istream& csv, std::string& error);

// The summary of a sweep: one row per seed, then the median, lowest and highest of each
// milestone over the seeds that reached it, and how many did; the bottleneck named most often.
void WriteSummary(std::ostream& csv, const std::vector<std::pair<uint32_t, RunMilestones>>& runs);
void PrintSpread(std::ostream& out, const std::vector<std::pair<uint32_t, RunMilestones>>& runs);

}  // namespace tq::sim
