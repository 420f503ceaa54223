/*
 * Carries out one simulated run, from parsed options to exit status. Plan first settles the start,
 * clock, seed, frame time and length, so bad input is refused before the data directory is locked
 * or an output is opened. RunSim then builds the platform, takes the lock if the run may write,
 * opens the recording, creates the session and lets Start bring it to its first state. Observers
 * play or report while the session runs, and the outputs are written afterwards. The session works
 * with objects that are locals of RunSim, so those are declared ahead of it and destroyed after
 * it.
 */
#include "sim_runner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>

#include "autoplay.h"
#include "balance_report.h"
#include "bounded_file.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "platform/desktop/data_directory_lock.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/machine_device_identity.h"
#include "platform/desktop/stderr_log.h"
#include "platform/desktop/system_clock.h"
#include "script_file.h"
#include "session/recorder.h"
#include "session/session.h"
#include "sim_https.h"

namespace tq::sim {

namespace {

// Writes the text and a newline to the given stream for "-", else to a file whose old content is
// dropped. A failed open leaves the stream in a failed state and the write then does nothing, so
// the one test after it covers both.
bool WriteOutput(const std::string& target, const std::string& text, std::ostream& out,
                 platform::Log& log) {
    if (target == "-") {
        out << text << '\n';
        return true;
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) {
        log.Error("无法写入: " + target);
        return false;
    }
    return true;
}

// Reads back the names StartModeName writes into a recording's header; the two lists have to stay
// the same for a recording to be replayed.
std::optional<StartMode> StartModeNamed(const std::string& name) {
    if (name == "title") return StartMode::Title;
    if (name == "new") return StartMode::New;
    if (name == "continue") return StartMode::Continue;
    if (name == "state") return StartMode::State;
    return std::nullopt;
}

// The empty string stands for None, which does not reach a recording: Plan refuses a run without a
// start before RunSim opens the recorder.
const char* StartModeName(StartMode mode) {
    switch (mode) {
        case StartMode::Title: return "title";
        case StartMode::New: return "new";
        case StartMode::Continue: return "continue";
        case StartMode::State: return "state";
        case StartMode::None: break;
    }
    return "";
}

// The options with the gaps filled from a script's recording header, then from the defaults.
struct RunPlan {
    StartMode start = StartMode::None;
    double dt = kDefaultDt;
    uint32_t seed = 1;
    // Holds local and UTC time together, so the run's clock starts from a matching pair.
    ClockReading clock;
    double seconds = 0;
    // Being empty is also the sign that nobody scripts the run: tutorials are then closed
    // automatically.
    std::vector<ScriptLine> lines;
    std::string stateText;  // the --state record, read before the game starts
};

// Fills the plan and returns 0, or prints the reason and returns an exit status. For each setting
// the command line wins over the script's header, and the header over the default: --dt 0.05 beats
// a header's step, and without either the frame time is 1/60. Messages go straight to standard
// error, as RunSim creates its log only after this succeeds.
int Plan(const SimOptions& o, RunPlan& plan) {
    replay::LoadedScript script;
    if (!o.scriptFile.empty()) {
        std::string error;
        auto loaded = replay::LoadScriptFile(o.scriptFile, error);
        if (!loaded) {
            std::cerr << "tomequest-sim: " << error << "\n";
            return kExitUsage;
        }
        script = std::move(*loaded);
    }
    const auto& h = script.header;
    plan.start = o.start;
    if (plan.start == StartMode::None && h.start) plan.start = *StartModeNamed(*h.start);
    if (plan.start == StartMode::None) {
        std::cerr << "tomequest-sim: the script names no start; give --title, --new, --continue or --state\n"
                  << kSimUsage;
        return kExitUsage;
    }
    // A State start taken from the header comes without a file, because the header supplies only
    // the name of the start.
    if (plan.start == StartMode::State && o.stateFile.empty()) {
        std::cerr << "tomequest-sim: the recording started from a state file; give it with --state\n";
        return kExitUsage;
    }
    if (plan.start == StartMode::State) {
        // A record is a save body: no bigger than a save file the game would read.
        std::string why;
        auto text = replay::ReadBoundedFile(o.stateFile, Save::kMaxSaveBytes, why);
        if (!text) {
            std::cerr << "tomequest-sim: cannot read --state " << o.stateFile << ": " << why << "\n";
            return kExitUsage;
        }
        plan.stateText = std::move(*text);
    }
    plan.dt = o.dt.value_or(h.step.value_or(kDefaultDt));
    plan.seed = o.seed.value_or(h.seed.value_or(1));
    if (o.localClockTicks) {
        // The option gives local time only, so the UTC half is derived from it; the header and the
        // machine's clock supply both halves themselves.
        auto c = platform::ManualClockFromLocal(*o.localClockTicks);
        plan.clock = {c.LocalTicks(), c.UtcTicks()};
    } else if (h.clock) {
        plan.clock = *h.clock;
    } else {
        platform::SystemClock system;
        plan.clock = {system.LocalTicks(), system.UtcTicks()};
    }
    plan.lines = std::move(script.lines);
    // Reads the lines from the plan, since the script's own list has just been moved away. With
    // commands at 2, 5 and 9.5 seconds and no --seconds, the run lasts 9.5 seconds; with no
    // commands it lasts 0.
    plan.seconds = o.seconds.value_or(plan.lines.empty() ? 0 : plan.lines.back().seconds);
    // The parser could check only the command line's values; this covers a length or frame time
    // that came from the script.
    if (!RunLengthFits(plan.seconds, plan.dt)) {
        std::cerr << "tomequest-sim: the script runs too long for --dt\n";
        return kExitUsage;
    }
    return 0;
}

// Starts the run where the plan says: at the title screen, through the presses a player makes
// there, or from the --state record through the session's start from a record.
int Start(session::Session& session, const RunPlan& plan, const std::string& dataDir, platform::Log& log) {
    switch (plan.start) {
        case StartMode::Title: return 0;
        case StartMode::New:
            if (!session.StartNewGame()) {
                std::cerr << "tomequest-sim: --new: the title screen offers no new game, since " << dataDir
                          << " holds a save; --continue it, or give another --data-dir\n";
                return 1;
            }
            // With script lines the panel is left open for the script to handle.
            if (plan.lines.empty()) session.Apply(cmd::CloseTeach{});  // the opening tutorial
            return 0;
        case StartMode::Continue:
            if (!session.StartContinuedGame()) {
                std::cerr << "tomequest-sim: --continue: no save to continue in " << dataDir << "\n";
                return 1;
            }
            return 0;
        case StartMode::State: {
            std::string error;
            if (session.StartFromRecord(plan.stateText, error)) return 0;
            log.Error("状态文件无效: " + error);
            return 1;
        }
        case StartMode::None: break;
    }
    // Reached only for None, which Plan has already refused.
    return kExitUsage;
}

}  // namespace

// Failures before the run return at once. After it, a failed output only changes the status, so
// the remaining outputs are still attempted.
int RunSim(const SimOptions& options, std::ostream& out) {
    RunPlan plan;
    if (const int code = Plan(options, plan); code != 0) return code;
    platform::StderrLog log;

    platform::DesktopFileSystem files(options.dataDir);
    platform::ManualClock clock(plan.clock.local, plan.clock.utc);
    // A script's export lands here, where the run's later commands could paste it from.
    platform::MemoryClipboard clipboard;
    platform::Platform platform{files, clock, log, &clipboard};
    // The desktop's ad provider, on the driven clock: a script can agree to ads, open a menu,
    // watch and be rewarded. The account only with --web-host.
    platform::DesktopAdSdk ads(clock);
    platform::MachineDeviceIdentity device(files, log);
    // Declared out here because the platform keeps only a raw pointer to the client, which is
    // needed for the whole run.
    std::unique_ptr<platform::HttpsClient> https;
    platform.online.ads = &ads;
    platform.online.device = &device;
    platform.online.webHost = options.webHost.value_or("");
    if (options.webHost) {
        https = MakeSimHttpsClient(options.caFile);
        platform.online.https = https.get();
    }

    // A run that may write takes the data directory first; one that writes nothing leaves it to
    // whoever holds it.
    std::optional<platform::DataDirectoryLock> lock;
    // Saving at the end needs the lock even with --no-autosave; only a run with --no-autosave and
    // no --save goes without it.
    if (!options.noAutosave || options.save) {
        lock.emplace(files.DataDirectory());
        // A directory in use gets its own exit status, so a calling script can tell it from a lock
        // that failed for another reason.
        if (lock->GetState() == platform::DataDirectoryLock::State::HeldByAnother) {
            std::cerr << "tomequest-sim: another game is using " << files.DataDirectory() << "\n";
            return kExitDirectoryBusy;
        }
        if (!lock->Acquired()) {
            std::cerr << "tomequest-sim: cannot lock " << files.DataDirectory() << ": "
                      << lock->FailureReason() << "\n";
            return 1;
        }
    }

    std::unique_ptr<session::Recorder> recorder;
    if (!options.recordFile.empty()) {
        session::RecordingHeader header;
        // The header takes the settled values, not the raw options. A run without --clock thus
        // records the machine time it began at, and a replay starts from that same time.
        header.seed = plan.seed;
        header.clock = plan.clock;
        header.start = StartModeName(plan.start);
        header.step = plan.dt;
        std::string error;
        recorder = session::Recorder::Open(options.recordFile, header, error);
        if (!recorder) {
            log.Error("无法写入: " + error);
            return 1;
        }
    }

    session::Session::Options sessionOptions;
    sessionOptions.dt = plan.dt;
    sessionOptions.recorder = recorder.get();
    sessionOptions.autoSavesToDisk = !options.noAutosave;
    sessionOptions.closeTutorials = plan.lines.empty();
    // Requests are settled between steps, so an answer reaches the game in the frame after its
    // request, however fast simulated time passes. Without a web host there is no client and no
    // hook.
    if (https) sessionOptions.beforeStep = [&https] { https->Settle(10'000); };
    // A lock that could not be taken has already ended the run, so having one here means it is
    // held.
    sessionOptions.ownsDataDirectory = lock.has_value();
    session::Session session(platform, clock, plan.seed, sessionOptions);
    if (const int code = Start(session, plan, files.DataDirectory(), log); code != 0) return code;

    std::vector<session::StepObserver*> observers;
    std::unique_ptr<Policy> player;
    if (options.autoplay) {
        player = MakePolicy(options.policy, options.resetAfter);
        observers.push_back(player.get());
    }
    std::ofstream reportFile;
    std::optional<BalanceReport> report;
    if (!options.reportFile.empty()) {
        if (options.reportFile != "-") {
            reportFile.open(options.reportFile, std::ios::binary | std::ios::trunc);
            // Opened and tested before the run, so a bad path fails at once and not after a long
            // simulation.
            if (!reportFile) {
                log.Error("无法写入: " + options.reportFile);
                return 1;
            }
        }
        // The player is null without --autoplay, when there are no currency figures to report.
        report.emplace(options.reportFile == "-" ? out : reportFile, player.get());
        observers.push_back(&*report);
    }
    session.Run(plan.lines, plan.seconds, observers);

    // A damaged save gives status 3 even when the run itself went well; any output failure below
    // replaces it with 1.
    int code = session.StartedOverDamagedSave() ? kExitSaveRefused : 0;
    // Flushing here brings out a write error while it can still be reported; the stream's
    // destructor would drop it silently.
    if (reportFile.is_open() && !reportFile.flush()) {
        log.Error("无法写入: " + options.reportFile);
        code = 1;
    }
    // Saving comes before the dumps, so both show the game as it stands after the save.
    if (options.save && !session.game().save.SaveGame()) code = 1;
    if (!options.dumpFile.empty() &&
        !WriteOutput(options.dumpFile, SerializeBody(session.game().gameData), out, log))
        code = 1;
    if (!options.screenFile.empty() &&
        !WriteOutput(options.screenFile, DumpScreens(session.game()).dump(2), out, log))
        code = 1;
    return code;
}

}  // namespace tq::sim
