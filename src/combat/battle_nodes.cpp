#include "combat/battle_nodes.h"

#include <string>

#include "core/registry.h"

namespace tq {
namespace {

engine::Node& Add(engine::Node& parent, const char* name, Vec2 position, Vec2 size = {}) {
    engine::Node& n = parent.AddChild(name);
    n.position = position;
    n.size = size;
    return n;
}

}  // namespace

BattleNodes BuildBattleNodes(engine::Node& root) {
    using N = BattleNodes;
    BattleNodes b;
    engine::Node& area = Add(root, "WarArea", {0, 0}, {N::kWidth, N::kHeight});
    b.WarArea = &area;

    // The boss on the left, its level above it, its HP bar and text below.
    constexpr Vec2 kBoss{-212.5f, 12.5f};
    constexpr float kHalf = N::kBossSize / 2;
    b.BossArea = &Add(area, "BossArea", kBoss);
    b.Boss = &Add(area, "Boss", kBoss, {N::kBossSize, N::kBossSize});
    b.BossLvTxt = &Add(area, "BossLvTxt", kBoss + Vec2{0, kHalf + 27});
    b.BossHPSlider = &Add(area, "BossHPSlider", kBoss + Vec2{0, -kHalf - 23}, {200, 15});
    b.BossHPTxt = &Add(area, "BossHPTxt", kBoss + Vec2{0, -kHalf - 50});
    b.灼伤图标 = &Add(area, "灼伤图标", kBoss + Vec2{kHalf + 18, 50}, {22, 22});
    b.冻伤图标 = &Add(area, "冻伤图标", kBoss + Vec2{kHalf + 18, 20}, {22, 22});
    b.通关文字 = &Add(area, "通关文字", kBoss + Vec2{50, 0});
    // Off the area's edges: a fallen hero flies up and right (an offset in its area's space),
    // a boss beaten at once up and left.
    // The Exp counter stands above the battle area's top left corner, outside the area itself.
    b.ExpTxt = &Add(root, "ExpTxt", {-300, 262});
    b.KnockbackPoint = &Add(area, "KnockbackPoint", {400, 320});
    b.BossKnockbackPoint = &Add(area, "BossKnockbackPoint", {-450, 330});

    for (int k = 1; k <= 8; ++k) {
        engine::Node& anchor = Add(area, ("HeroArea" + std::to_string(k)).c_str(), UI::formationPosUP[0][k]);
        engine::Node& hero = Add(anchor, "Hero", {0, 0}, {N::kHeroSize, N::kHeroSize});
        b.HeroArea[k] = &anchor;
        b.HeroObject[k] = &hero;
        b.HeroHPSlider[k] = &Add(hero, "HPSlider", {0, -N::kHeroSize / 2 - 7}, {N::kHeroSize, 8});
        engine::Node& status = Add(hero, "状态", {0, N::kHeroSize / 2 + 9});
        b.反击图标[k] = &Add(status, "反击", {-16, 0}, {12, 12});
        b.热血图标[k] = &Add(status, "热血", {0, 0}, {12, 12});
        b.幻影图标[k] = &Add(status, "幻影", {16, 0}, {12, 12});
    }
    return b;
}

}  // namespace tq
