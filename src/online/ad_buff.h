#pragma once
#include "core/registry.h"

namespace tq {

// The two ad buffs (time and Exp), their consent and their daily limit.
class ADbuff {
public:
    explicit ADbuff(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
