#pragma once
#include "core/registry.h"

namespace tq {

// The optional account on the game's web service and its ad-free uses.
class Net {
public:
    explicit Net(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
