// tomequest-sim: runs the game headless at a fixed frame time, for tests, benchmarks and balance.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "sim_options.h"
#include "sim_runner.h"
#include "sweep.h"

namespace {

// The sweep starts its runs from this very program.
std::string ThisProgram(const char* argv0) {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return argv0;
    path.resize(static_cast<size_t>(n));
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!args.empty() && args[0] == "sweep") {
        args.erase(args.begin());
        const auto sweep = tq::sim::ParseSweepOptions(args, error);
        if (!sweep) {
            std::cerr << "tomequest-sim sweep: " << error << "\n" << tq::sim::kSweepUsage;
            return tq::sim::kExitUsage;
        }
        return tq::sim::RunSweep(*sweep, ThisProgram(argv[0]), std::cout);
    }
    const auto options = tq::sim::ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "tomequest-sim: " << error << "\n" << tq::sim::kSimUsage;
        return 2;
    }
    return tq::sim::RunSim(*options, std::cout);
}
