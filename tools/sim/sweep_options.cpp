/*
 * Turns a sweep's command line into options, and options into the command line of a single run.
 * Parsing walks the arguments as pairs of name and value, checks most values as they come, and
 * finally puts the first seed's run arguments through the run's own parser. A failure returns
 * nullopt with the reason in error; when an option is repeated, its last value wins.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "autoplay.h"
#include "core/double_text.h"
#include "sim_options.h"
#include "sweep.h"

namespace tq::sim {

const char* const kSweepUsage =
    "usage: tomequest-sim sweep --out DIR [options]\n"
    "  --policy NAME    simple (default), whole or idle (tools/sim/autoplay.h)\n"
    "  --seeds A-B      the seeds, one run each (default 1; a single seed: A)\n"
    "  --hours H        simulated hours of each run (default 24)\n"
    "  --jobs N         runs at once, each its own process (default 1)\n"
    "  --reset-after S  each run's --reset-after (default 900)\n"
    "  --clock T        each run's device clock at start (default 2026-06-01T08:00:00)\n"
    "  --out DIR        writes run-<seed>.csv, run-<seed>.log and summary.csv there\n";

namespace {

// Accepts only text that is a number from end to end: empty text, a sign, trailing characters as
// in 12x and values over 4294967295 all fail.
bool ReadUint(std::string_view text, uint32_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::optional<SweepOptions> ParseSweepOptions(const std::vector<std::string>& args, std::string& error) {
    SweepOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option takes a value, so an argument left without a partner is an error whatever
        // its name.
        if (i + 1 >= args.size()) {
            error = a.starts_with("--") ? a + " needs a value" : "unknown argument: " + a;
            return std::nullopt;
        }
        const std::string& v = args[++i];
        double number = 0;
        // Worked out before the name is looked at; only --hours and --reset-after use it.
        const bool isNumber = ReadDouble(v.data(), v.data() + v.size(), number).ptr == v.data() + v.size() &&
                              !v.empty() && std::isfinite(number);
        if (a == "--policy") {
            if (std::find(kPolicyNames.begin(), kPolicyNames.end(), v) == kPolicyNames.end()) {
                error = "--policy takes simple, whole or idle";
                return std::nullopt;
            }
            o.policy = v;
        } else if (a == "--seeds") {
            const auto dash = v.find('-');
            // Without a dash, substr(0, npos) is the whole text, so 5 gives 5 for both ends, while
            // 3-7 gives 3 and 7. A second dash stays in the last part, where ReadUint refuses it.
            const std::string_view first = std::string_view(v).substr(0, dash);
            const std::string_view last = dash == std::string::npos ? first : std::string_view(v).substr(dash + 1);
            // The order is tested before the subtraction, which would wrap in unsigned arithmetic
            // if last were below first. A difference of 9999 means 10000 seeds, so 1-10000 passes
            // and 1-10001 doesn't.
            if (!ReadUint(first, o.firstSeed) || !ReadUint(last, o.lastSeed) || o.lastSeed < o.firstSeed ||
                o.lastSeed - o.firstSeed >= 10000) {
                error = "--seeds takes A-B with A <= B (at most 10000 seeds), or one seed";
                return std::nullopt;
            }
        } else if (a == "--hours") {
            if (!isNumber || number <= 0 || !RunLengthFits(number * 3600, kDefaultDt)) {
                error = "--hours takes a positive number of hours";
                return std::nullopt;
            }
            o.hours = number;
        } else if (a == "--jobs") {
            uint32_t jobs = 0;
            if (!ReadUint(v, jobs) || jobs < 1 || jobs > 256) {
                error = "--jobs takes a number from 1 to 256";
                return std::nullopt;
            }
            o.jobs = static_cast<int>(jobs);
        } else if (a == "--reset-after") {
            if (!isNumber || number <= 0) {
                error = "--reset-after takes a positive number of seconds";
                return std::nullopt;
            }
            o.resetAfter = number;
        } else if (a == "--clock") {
            o.clock = v;
        } else if (a == "--out") {
            o.outDir = v;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    if (o.outDir.empty()) {
        error = "--out DIR is needed";
        return std::nullopt;
    }
    // The clock is checked as the run checks it.
    std::string runError;
    // One seed is enough here, as the runs' arguments differ only in the seed and the paths made
    // from it.
    if (!ParseSimOptions(RunArguments(o, o.firstSeed), runError)) {
        error = runError;
        return std::nullopt;
    }
    return o;
}

// The data directory must be named as RunSweep creates it, and the CSV as RunSweep reads it back.
// Hours become seconds: 1.5 gives 5400.
std::vector<std::string> RunArguments(const SweepOptions& o, uint32_t seed) {
    const std::string name = o.outDir + "/run-" + std::to_string(seed);
    return {"--new",        "--policy",    o.policy,
            "--seed",       std::to_string(seed),
            "--seconds",    ShortestText(o.hours * 3600),
            "--reset-after", ShortestText(o.resetAfter),
            "--clock",      o.clock,
            "--no-autosave", "--data-dir", o.outDir + "/data/" + std::to_string(seed),
            "--report",     name + ".csv"};
}

}  // namespace tq::sim
