// tomequest-sim: runs the game headless at a fixed frame time, for tests, benchmarks and balance.
#include <iostream>
#include <string>
#include <vector>

#include "sim_options.h"
#include "sim_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = tq::sim::ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "tomequest-sim: " << error << "\n" << tq::sim::kSimUsage;
        return 2;
    }
    return tq::sim::RunSim(*options, std::cout);
}
