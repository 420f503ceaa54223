#pragma once
#include "core/registry.h"

namespace tq {

// The time-sand reset: the Ambition it pays, the start level and difficulty of the next run.
class ReStart {
public:
    explicit ReStart(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
