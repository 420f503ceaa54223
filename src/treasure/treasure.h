#pragma once
#include "core/registry.h"

namespace tq {

// Treasure boxes, their offers and the owned treasure list, over the catalogue.
class Treasure {
public:
    explicit Treasure(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
