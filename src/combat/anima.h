#pragma once
#include "core/registry.h"

namespace tq {

// The battle's effects: boss attack pictures, the freeze wave, projectiles and marks.
class Anima {
public:
    explicit Anima(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
