#pragma once
#include <array>

#include "engine/node.h"

namespace tq {

// The battle area as nodes of the engine's tree: everything of it that stands somewhere, moves,
// shakes or fades. Positions are in the area's own units (origin at the area's centre, x towards
// the heroes on the right, y upwards). What the nodes show (texts, bar fills, which hero stands
// where, which icons are lit) is War's screen state; the front end draws each node here with
// it, and every other node of the tree (effects, numbers, words) by the node's own picture and
// text.
struct BattleNodes {
    // The area's size in its own units (W and H of the battle effects).
    static constexpr float kWidth = 675;
    static constexpr float kHeight = 550;
    static constexpr float kBossSize = 162;
    static constexpr float kHeroSize = 70;

    engine::Node* WarArea = nullptr;
    engine::Node* BossArea = nullptr;  // where the boss stands; it comes back here after dying
    engine::Node* Boss = nullptr;      // the boss picture
    engine::Node* BossLvTxt = nullptr;
    engine::Node* BossHPSlider = nullptr;
    engine::Node* BossHPTxt = nullptr;
    engine::Node* 灼伤图标 = nullptr;
    engine::Node* 冻伤图标 = nullptr;
    engine::Node* 通关文字 = nullptr;
    engine::Node* ExpTxt = nullptr;  // over the Exp counter, where drop texts rise
    engine::Node* KnockbackPoint = nullptr;      // where a fallen hero flies to
    engine::Node* BossKnockbackPoint = nullptr;  // where a boss beaten at once flies to

    // Per battle area 1..8 (index 0 unused): the anchor at the formation slot, the hero object
    // in it (the picture that shakes and flies off), its HP bar, and the three stack icons at
    // "状态/反击", "状态/热血" and "状态/幻影" under the hero object.
    std::array<engine::Node*, 9> HeroArea{};
    std::array<engine::Node*, 9> HeroObject{};
    std::array<engine::Node*, 9> HeroHPSlider{};
    std::array<engine::Node*, 9> 反击图标{};
    std::array<engine::Node*, 9> 热血图标{};
    std::array<engine::Node*, 9> 幻影图标{};
};

// Builds the battle area under `root`, the areas standing at formation 0.
BattleNodes BuildBattleNodes(engine::Node& root);

}  // namespace tq
