#pragma once
#include "core/registry.h"

namespace tq {

// The party skills: the 209 skills, their prices, purchases and automation.
class SkillData {
public:
    explicit SkillData(UI& ui) : ui(ui) {}
    UI& ui;
};

}  // namespace tq
