#pragma once
#include "core/registry.h"

namespace tq {

// Hero roster, formation and the boss table.
class HeroData {
public:
    explicit HeroData(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
