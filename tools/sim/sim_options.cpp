/*
 * Turns the command line into SimOptions in one pass, then checks the rules that span several
 * options. Each branch either stores its value or sets the error text and returns nullopt, so a
 * caller never sees half-parsed options. Values that were not given stay unset in their optionals,
 * which lets Plan in sim_runner.cpp tell a missing option from one that repeats the default. The
 * run-length check is shared with Plan, which repeats it once a script's header has been merged
 * in.
 */
#include "sim_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "autoplay.h"
#include "core/date_time.h"
#include "core/double_text.h"
#include "platform/https_client.h"

namespace tq::sim {

// The extern declaration in sim_options.h gives this constant external linkage; a namespace-scope
// const is otherwise local to its file. The text repeats values kept elsewhere (kDefaultDt, the
// seed in RunPlan, the kExit statuses, the policy names), so a change to one of those has to be
// made here too.
const char* const kSimUsage =
    "usage: tomequest-sim (--title | --new | --continue | --state FILE | --script FILE) [options]\n"
    "       tomequest-sim sweep --out DIR [options]   (runs seeds in parallel; see its usage)\n"
    "  --data-dir DIR   app data directory (default: the current directory)\n"
    "  --title          stay at the title screen (a script presses its buttons)\n"
    "  --new            start a new game as the title's buttons do (none where a save is)\n"
    "  --continue       continue the save as the continue button does\n"
    "  --state FILE     start from a record given as JSON body text (no check suffix)\n"
    "  --script FILE    apply the commands of a script or recording at their times; a\n"
    "                   recording's header gives the start, seed, clock and frame time\n"
    "                   unless the options above say otherwise\n"
    "  --record FILE    write the commands the run applied, as a recording\n"
    "  --seconds S      seconds of play (default 0, with a script: until its last command)\n"
    "  --dt DT          fixed frame time in seconds (default 1/60)\n"
    "  --seed N         seed of the plain random numbers (default 1)\n"
    "  --clock T        device local clock at start, YYYY-MM-DDTHH:MM:SS (default: now)\n"
    "  --no-autosave    run the auto-save's steps but write nothing to disk\n"
    "  --save           save the game at the end\n"
    "  --dump FILE      write the record as the save body's JSON ('-': standard output)\n"
    "  --screen FILE    write every manager's screen state as JSON ('-': standard output)\n"
    "  --web-host URL   the account web service, https://host[:port] (default: no account;\n"
    "                   each answer reaches the game in the frame after its request)\n"
    "  --ca PEM         CA certificates that the service's certificate is checked against\n"
    "                   (default: the build's TOMEQUEST_WEB_CA, else the system's)\n"
    "  --autoplay       play by the balance policy (tools/sim/autoplay.h): each second close\n"
    "                   what lies over the screen, fire the ready active skills, tap five\n"
    "                   times and buy the cheapest hero or skill level the Exp pays for\n"
    "  --policy NAME    play by the named policy (implies --autoplay): simple (the above),\n"
    "                   whole (spends every currency by the worth of each purchase), idle\n"
    "                   (opens the game at 08:00 and 20:00 for ten minutes, away between)\n"
    "  --reset-after S  with --autoplay: reset a run whose boss level has not risen for S\n"
    "                   seconds of play, at the highest start level offered, and spend the\n"
    "                   Ambition on the cheapest Ambition items (default: never reset)\n"
    "  --report FILE    write one CSV row per simulated minute: play time, boss level, Exp,\n"
    "                   hero and skill levels, damage per second, and with --autoplay each\n"
    "                   currency held and spent that minute ('-': standard output)\n"
    "without a script the runner closes each tutorial panel as it opens, as a player reading on\n"
    "would (the battle stands still while one is shown)\n"
    "exit status: 0 done, 1 an output or the state file failed, 2 bad arguments or script,\n"
    "  3 no save could be loaded and a new game was started, 4 another game uses the data\n"
    "  directory\n";

// At the limit, 10^11 seconds are 10^18 ticks, below the 64-bit maximum of about 9.2 * 10^18. At
// the default frame time that is 6 * 10^12 frames, far under 2^62, so the second test matters only
// for tiny frame times: 10^11 seconds at 10^-9 would be 10^20 frames and is refused. A frame time
// of zero gives infinity or NaN, and both fail the comparison.
bool RunLengthFits(double seconds, double dt) {
    // The run counts its frames in 64 bits and moves a clock of 64-bit 100-ns ticks: beyond
    // these bounds either would overflow. 10^11 seconds is more than three thousand years.
    return seconds <= 1e11 && seconds / dt < 0x1p62;
}

namespace {
// Succeeds only if the number uses up the whole text, so trailing characters are refused, and only
// if it is finite: infinity or NaN would slip through some of the callers' range checks.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = ReadDouble(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}
}  // namespace

// The branches only record what was given; rules that involve two options wait until the loop
// ends, so the order of the arguments does not matter.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    // Accepts one start option per command line. Even the same one given twice is refused, since
    // the test is only whether a start is already set.
    auto setStart = [&](StartMode mode) {
        if (o.start != StartMode::None) {
            error = "--title, --new, --continue and --state exclude each other";
            return false;
        }
        o.start = mode;
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, which is how '-' can name standard output. It
        // moves the loop's own index, captured by reference, so the loop does not read the value
        // again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--title") {
            if (!setStart(StartMode::Title)) return std::nullopt;
        } else if (a == "--new") {
            if (!setStart(StartMode::New)) return std::nullopt;
        } else if (a == "--continue") {
            if (!setStart(StartMode::Continue)) return std::nullopt;
        } else if (a == "--state") {
            // The value is taken first, so a bare --state at the end reports the missing value
            // even if another start was already chosen.
            if (!value(o.stateFile) || !setStart(StartMode::State)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.recordFile)) return std::nullopt;
        } else if (a == "--no-autosave") {
            o.noAutosave = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            double seconds = 0;
            // Zero is a valid length and differs from leaving the option out: with a script, an
            // unset length means playing until its last command.
            if (!ParseDouble(v, seconds) || seconds < 0) {
                error = "--seconds takes a number of seconds, 0 or more";
                return std::nullopt;
            }
            o.seconds = seconds;
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            double dt = 0;
            if (!ParseDouble(v, dt) || dt <= 0 || dt > 60) {
                error = "--dt takes a frame time above 0 and at most 60 seconds";
                return std::nullopt;
            }
            o.dt = dt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint32_t seed = 0;
            // from_chars accepts neither a sign nor leading spaces for an unsigned type, and
            // reports overflow, so -1 and 4294967296 both fail. The pointer test refuses trailing
            // text such as the x in 12x.
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || ptr != v.data() + v.size()) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            const auto parsed = ParseIso8601(v);
            // The form YYYY-MM-DDTHH:MM:SS is exactly 19 characters long, so the length test keeps
            // out any longer or shorter form the parser may accept. A time marked as UTC is
            // refused because the ticks are stored as local time.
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
        } else if (a == "--web-host") {
            if (!value(v)) return std::nullopt;
            if (!platform::IsWebServiceHost(v)) {
                error = "--web-host takes https://host[:port]";
                return std::nullopt;
            }
            o.webHost = v;
        } else if (a == "--ca") {
            if (!value(o.caFile)) return std::nullopt;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--policy") {
            if (!value(o.policy)) return std::nullopt;
            // MakePolicy returns null for a name it does not know, and RunSim uses its result as
            // an observer without a test. This check is what rules that out, so a name added to
            // kPolicyNames needs a branch in MakePolicy as well.
            if (std::find(kPolicyNames.begin(), kPolicyNames.end(), o.policy) == kPolicyNames.end()) {
                error = "--policy takes simple, whole or idle";
                return std::nullopt;
            }
            o.autoplay = true;
        } else if (a == "--reset-after") {
            if (!value(v)) return std::nullopt;
            // Zero is refused because it is the stored default that means never reset.
            if (!ParseDouble(v, o.resetAfter) || !(o.resetAfter > 0)) {
                error = "--reset-after takes a positive number of seconds";
                return std::nullopt;
            }
        } else if (a == "--report") {
            if (!value(o.reportFile)) return std::nullopt;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // Unset values count as 0 seconds and the default frame time. A script may still bring a
    // smaller frame time or a longer run, which Plan checks after merging.
    if (!RunLengthFits(o.seconds.value_or(0), o.dt.value_or(kDefaultDt))) {
        error = "--seconds and --dt give too long a run";
        return std::nullopt;
    }
    // Tested after the loop so that --reset-after may come before the --autoplay or --policy that
    // permits it.
    if (o.resetAfter > 0 && !o.autoplay) {
        error = "--reset-after needs --autoplay";
        return std::nullopt;
    }
    if (o.autoplay && !o.scriptFile.empty()) {
        error = "--autoplay plays by itself and takes no --script";
        return std::nullopt;
    }
    // A script's recording header may name the start.
    if (o.start == StartMode::None && o.scriptFile.empty()) {
        error = "one of --title, --new, --continue, --state or --script is needed";
        return std::nullopt;
    }
    return o;
}

}  // namespace tq::sim
