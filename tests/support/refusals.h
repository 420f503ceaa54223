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
    RefusalCode code;
};

// Everything a command could change: the record and every screen.
std::string Snapshot(Game& g);

// Runs every case and checks the refusal as above: its code, a warning "拒绝命令 <command>：
// <reason>", the game unchanged and not quitting.
void ExpectRefusals(std::span<const RefusalCase> cases);

}  // namespace tq::testing
