#include "sim_options.h"

#include <charconv>
#include <cmath>

#include "core/date_time.h"

namespace tq::sim {

const char* const kSimUsage =
    "usage: tomequest-sim (--new | --continue | --state FILE) [options]\n"
    "  --data-dir DIR   app data directory (default: the current directory)\n"
    "  --new            start a new game\n"
    "  --continue       load the save as the continue button does\n"
    "  --state FILE     start from a record given as JSON body text (no check suffix)\n"
    "  --seconds S      seconds of play (default 0)\n"
    "  --dt DT          fixed frame time in seconds (default 1/60)\n"
    "  --seed N         seed of the plain random numbers (default 1)\n"
    "  --clock T        device local clock at start, YYYY-MM-DDTHH:MM:SS (default: now)\n"
    "  --save           save the game at the end\n"
    "  --dump FILE      write the record as the save body's JSON ('-': standard output)\n"
    "  --screen FILE    write every manager's screen state as JSON ('-': standard output)\n";

namespace {
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}
}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    auto setStart = [&](StartMode mode) {
        if (o.start != StartMode::None) {
            error = "--new, --continue and --state exclude each other";
            return false;
        }
        o.start = mode;
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--new") {
            if (!setStart(StartMode::New)) return std::nullopt;
        } else if (a == "--continue") {
            if (!setStart(StartMode::Continue)) return std::nullopt;
        } else if (a == "--state") {
            if (!value(o.stateFile) || !setStart(StartMode::State)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds takes a number of seconds, 0 or more";
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > 60) {
                error = "--dt takes a frame time above 0 and at most 60 seconds";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (ec != std::errc() || ptr != v.data() + v.size()) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return std::nullopt;
            }
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            const auto parsed = ParseIso8601(v);
            if (!parsed || parsed->utc || v.size() != 19) {
                error = "--clock takes a local time YYYY-MM-DDTHH:MM:SS";
                return std::nullopt;
            }
            o.localClockTicks = parsed->ticks;
        } else if (a == "--save") {
            o.save = true;
        } else if (a == "--dump") {
            if (!value(o.dumpFile)) return std::nullopt;
        } else if (a == "--screen") {
            if (!value(o.screenFile)) return std::nullopt;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // The run counts its frames in 64 bits and moves a clock of 64-bit 100-ns ticks: beyond
    // these bounds either would overflow. 10^11 seconds is more than three thousand years.
    if (o.seconds > 1e11 || o.seconds / o.dt >= 0x1p62) {
        error = "--seconds and --dt give too long a run";
        return std::nullopt;
    }
    if (o.start == StartMode::None) {
        error = "one of --new, --continue or --state is needed";
        return std::nullopt;
    }
    return o;
}

}  // namespace tq::sim
