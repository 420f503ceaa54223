#pragma once
// The price rules that every upgrade list shares. L is the item's current level (the level being
// bought is L + 1); a price of 0 means nothing can be bought at this level. All are plain
// arithmetic, cheap enough to run for every visible row on every tick.
#include <cmath>
#include <cstdint>

namespace tq::price {

// `叠加`(Base): (L + 1) x Base, the Ambition, Road and Leadership copy (Base a double).
constexpr double 叠加(int32_t L, double Base) { return (L + 1) * Base; }
// The artifact and summon copy: an integer product.
constexpr int64_t 叠加(int32_t L, int64_t Base) { return (static_cast<int64_t>(L) + 1) * Base; }

// `从等级开始叠加`(Base, BaseLv, S): (L - BaseLv + 1) x Base + S, the same in every copy.
constexpr double 从等级开始叠加(int32_t L, double Base, int32_t BaseLv, double S) {
    return (L - BaseLv + 1) * Base + S;
}

// `N倍`(Base, N): N ^ L x Base with N single precision.
inline double N倍(int32_t L, double Base, float N) {
    return std::pow(static_cast<double>(N), L) * Base;
}

// `普通`(Base) up to the caller's maximum level: (L + 1) x Base below level 10, then
// floor(10 x Base x CreepSkill ^ (L - 9)); no price above the maximum.
inline double 普通(int32_t L, double Base, float CreepSkill, int32_t maxLevel) {
    if (L < 10) return (L + 1) * Base;
    if (L > maxLevel) return 0;
    return std::floor(10 * Base * std::pow(static_cast<double>(CreepSkill), L - 9));
}

// A price with the level-9 price that the skill manager's copies also report: the floor under
// the reduced price of a level above 9. No price reports no floor.
struct FlooredPrice {
    double price = 0;
    double level9 = 0;
};

// The skill copy of `N倍`: reports N ^ 9 x Base once L is above 9.
inline FlooredPrice SkillN倍(int32_t L, double Base, float N) {
    FlooredPrice p{N倍(L, Base, N), 0};
    if (L > 9) p.level9 = N倍(9, Base, N);
    return p;
}

// The skill copy of `普通`: reports 10 x Base (the price of level 9) with every price.
inline FlooredPrice Skill普通(int32_t L, double Base, float CreepSkill, int32_t maxLevel) {
    const double p = 普通(L, Base, CreepSkill, maxLevel);
    return {p, p > 0 ? 10 * Base : 0};
}

// Lowers a price by reduction factors that start at 1.0: a factor below 1.0 is held at 0.5 at
// the least and multiplies the price; a factor of 1.0 leaves it alone. In the order given.
inline double Reduce(double price, double factor) {
    if (factor < 1.0) price *= factor < 0.5 ? 0.5 : factor;
    return price;
}

}  // namespace tq::price
