#pragma once
// Tables of refused commands: each case builds a fresh game, and its command must be refused
// with one warning that names the reason, changing neither the record nor any screen.
#include <functional>
#include <span>
#include <string>

#include "support/test_platform.h"

namespace tq::testing {

struct RefusalCase {
    const char* what;
    std::function<void(TestGame&)> setup;
    Command command;
    const char* reason;  // a part of the warning's reason
};

// Everything a command could change: the record and every screen.
std::string Snapshot(Game& g);

// Runs every case and checks the refusal as above: a warning "拒绝命令 <command>：…" with the
// reason, the game unchanged and not quitting.
void ExpectRefusals(std::span<const RefusalCase> cases);

}  // namespace tq::testing
