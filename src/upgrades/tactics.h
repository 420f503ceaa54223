#pragma once
#include "core/registry.h"

namespace tq {

// The permanent upgrades: the Ambition, Road and Leadership trees, artifacts, tome stones.
class Tactics {
public:
    explicit Tactics(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
