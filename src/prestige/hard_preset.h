#pragma once
// The skill levels a run on Hard starts with (Hard难度初始化). Skill id: index of SkillLv0, or
// 100 + index of SkillLv1.
#include <array>
#include <cstdint>
#include <span>

namespace tq {

struct HardPresetGroup {
    int32_t level;
    std::span<const int16_t> skills;
};

extern const std::array<HardPresetGroup, 4> kHardPreset;

}  // namespace tq
