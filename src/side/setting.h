#pragma once
#include <cstdint>

#include "core/registry.h"

namespace tq {

// The settings manager.
class Setting {
public:
    // Version code of this program; stamped into every save it writes.
    static constexpr int32_t VerCode = 34;

    explicit Setting(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
