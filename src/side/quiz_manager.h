#pragma once
#include "core/registry.h"

namespace tq {

// The quiz that guards two actions against unattended play, and the presence meter's gates.
class QuizManager {
public:
    explicit QuizManager(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
