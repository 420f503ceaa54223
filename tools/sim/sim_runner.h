#pragma once
#include <iosfwd>

#include "sim_options.h"

namespace tq::sim {

// Runs one headless game as the options say; returns the process exit code.
int RunSim(const SimOptions& options, std::ostream& out);

}  // namespace tq::sim
