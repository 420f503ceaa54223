#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the battle area shows of the boss and the heroes: texts, visibility and values. Where each
// of them stands is a node of War::nodes. War writes both; the front end draws them.
struct WarScreen {
    // The boss in its area. The front end draws the picture BossImg[IMG] (0 is the placeholder).
    struct BossDisplay {
        bool visible = true;
        int32_t IMG = 1;
        std::string BossLvTxt;   // "Lv 12" or "Hard Lv 12"
        std::string BossHPTxt;   // "<HP> / <MHP>" in the player's number format
        float BossHPSlider = 1;  // bar fill 0..1
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("IMG", IMG); v("BossLvTxt", BossLvTxt); v("BossHPTxt", BossHPTxt); v("BossHPSlider", BossHPSlider);
        }
    } boss;

    // The caption shown when the ladder has ended for this run.
    bool 通关文字 = false;

    // A stack icon with its counter text.
    struct StackIcon {
        bool visible = false;
        std::string text;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("text", text);
        }
    };
    StackIcon 灼伤图标;  // burn stacks on the boss
    StackIcon 冻伤图标;  // frost stacks on the boss

    // Per battle area 1..8 (index 0 unused): whether an owned hero stands in it (where the area
    // stands is its node's position).
    std::array<bool, 9> heroVisible{};

    // Per battle area 1..8 (index 0 unused): the hero's HP bar fill 0..1 and its stack icons.
    std::array<float, 9> HeroHPSlider{};
    std::array<bool, 9> 反击图标{};
    std::array<bool, 9> 热血图标{};
    std::array<bool, 9> 幻影图标{};

    template <class V>
    void VisitFields(V&& v) const {
        v("boss", boss); v("通关文字", 通关文字); v("灼伤图标", 灼伤图标); v("冻伤图标", 冻伤图标); v("heroVisible", heroVisible); v("HeroHPSlider", HeroHPSlider); v("反击图标", 反击图标); v("热血图标", 热血图标); v("幻影图标", 幻影图标);
    }
};

}  // namespace tq
