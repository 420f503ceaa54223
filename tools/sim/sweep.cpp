// The processes of a sweep: POSIX only (the browser build has no sweep).
#include "sweep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "milestones.h"

extern char** environ;

namespace tq::sim {

namespace {

// Starts one run with its standard output discarded and its log in `logPath`; -1 on failure.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& logPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The argument array holds pointers into these strings, so they are all in place before the
    // first address is taken: a later growth of the vector could move them. The program's path
    // goes first, as argv[0].
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, so success is read from rc and
    // not from pid.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

}  // namespace

int RunSweep(const SweepOptions& o, const std::string& program, std::ostream& out) {
    std::error_code ec;
    // Each run its own empty data directory: a new game needs one without a save.
    for (uint32_t seed = o.firstSeed;; ++seed) {
        const std::string data = o.outDir + "/data/" + std::to_string(seed);
        std::filesystem::remove_all(data, ec);
        std::filesystem::create_directories(data, ec);
        if (ec) {
            std::cerr << "tomequest-sim sweep: cannot make " << data << ": " << ec.message() << "\n";
            return 1;
        }
        // The end is tested after the body, not in the loop head: with lastSeed at 4294967295, a
        // test of seed <= lastSeed would hold for every value and the counter would wrap to 0.
        if (seed == o.lastSeed) break;
    }
    std::map<pid_t, uint32_t> running;
    bool failed = false;
    auto waitOne = [&] {
        int status = 0;
        // Takes whichever child ends first, so one long run doesn't keep the slots of shorter ones
        // from being refilled. A result that is no known pid, such as -1, leaves the map as it is.
        const pid_t pid = waitpid(-1, &status, 0);
        const auto it = running.find(pid);
        if (it == running.end()) return;
        // A run ended by a signal has no exit status, so it counts as failed just like a nonzero
        // exit.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "tomequest-sim sweep: the run of seed " << it->second << " failed (see run-" << it->second
                      << ".log)\n";
            failed = true;
        }
        running.erase(it);
    };
    for (uint32_t seed = o.firstSeed;; ++seed) {
        while (static_cast<int>(running.size()) >= o.jobs) waitOne();
        const std::string log = o.outDir + "/run-" + std::to_string(seed) + ".log";
        const pid_t pid = Spawn(program, RunArguments(o, seed), log);
        // A failed start takes no slot and doesn't stop the loop: the other seeds still run, and
        // the return value reports the failure once the children are collected.
        if (pid < 0) {
            std::cerr << "tomequest-sim sweep: cannot start " << program << "\n";
            failed = true;
        } else {
            running[pid] = seed;
        }
        if (seed == o.lastSeed) break;
    }
    while (!running.empty()) waitOne();
    if (failed) return 1;

    std::vector<std::pair<uint32_t, RunMilestones>> runs;
    for (uint32_t seed = o.firstSeed;; ++seed) {
        std::ifstream csv(o.outDir + "/run-" + std::to_string(seed) + ".csv", std::ios::binary);
        std::string error;
        auto m = ReadMilestones(csv, error);
        if (!m) {
            std::cerr << "tomequest-sim sweep: run-" << seed << ".csv: " << error << "\n";
            return 1;
        }
        runs.emplace_back(seed, std::move(*m));
        if (seed == o.lastSeed) break;
    }
    std::ofstream summary(o.outDir + "/summary.csv", std::ios::binary | std::ios::trunc);
    WriteSummary(summary, runs);
    // The flush brings out errors of buffered writes, and a file that could not be opened fails
    // here too.
    if (!summary.flush()) {
        std::cerr << "tomequest-sim sweep: cannot write " << o.outDir << "/summary.csv\n";
        return 1;
    }
    out << "policy " << o.policy << ", seeds " << o.firstSeed << "-" << o.lastSeed << ", " << o.hours
        << " hours each\n";
    PrintSpread(out, runs);
    return 0;
}

}  // namespace tq::sim
