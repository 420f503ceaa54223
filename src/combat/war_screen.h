#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the battle area shows of the boss and the heroes; War writes it, the front end draws it.
struct WarScreen {
    // The boss in its area. The front end draws the picture BossImg[IMG] (0 is the placeholder).
    struct BossDisplay {
        bool visible = true;
        int32_t IMG = 1;
        std::string BossLvTxt;   // "Lv 12" or "Hard Lv 12"
        std::string BossHPTxt;   // "<HP> / <MHP>" in the player's number format
        float BossHPSlider = 1;  // bar fill 0..1
    } boss;

    // The caption shown when the ladder has ended for this run.
    bool 通关文字 = false;

    // A stack icon with its counter text.
    struct StackIcon {
        bool visible = false;
        std::string text;
    };
    StackIcon 灼伤图标;  // burn stacks on the boss
    StackIcon 冻伤图标;  // frost stacks on the boss

    // Per battle area 1..8 (index 0 unused): where the area stands in the current formation and
    // whether an owned hero stands in it.
    std::array<Vec2, 9> heroAreaPos{};
    std::array<bool, 9> heroVisible{};

    // Per battle area 1..8 (index 0 unused): the hero's HP bar fill 0..1 and its stack icons.
    std::array<float, 9> HeroHPSlider{};
    std::array<bool, 9> 反击图标{};
    std::array<bool, 9> 热血图标{};
    std::array<bool, 9> 幻影图标{};
};

}  // namespace tq
