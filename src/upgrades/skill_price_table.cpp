// The price rule of every party skill, with its caps and limits, as rows of skill id ranges:
// ordinary (普通 up to level 99), doubling (N倍 with N = 2) and five-fold (N = 5) with the
// level from which they stop, once (a single price at level 0) and the two skills whose rule
// reads special artifacts. "At most skill x" means no price while the level is at or above
// that of skill x.
#include <array>

#include "upgrades/skill_table.h"

namespace tq {

namespace {

// Wraps the pricing so that a table row can chain limits after its base rule. Each modifier
// changes one field of a copy and returns it, so the order of the chain does not matter.
struct Rule {
    SkillPricing p;
    // With AtMost(8) and skill 8 at level 5, the skill can be bought up to level 5 and then has no
    // price until skill 8 rises.
    constexpr Rule AtMost(int32_t skill) const { Rule r = *this; r.p.atMostSkill = skill; return r; }
    constexpr Rule ZeroFrom(int32_t level) const { Rule r = *this; r.p.zeroFrom = level; return r; }
    constexpr Rule FirstCostsOne() const { Rule r = *this; r.p.firstLevelCostsOne = true; return r; }
    constexpr Rule Boss(int64_t lv) const { Rule r = *this; r.p.onceBossLv = lv; return r; }
    constexpr Rule After(int32_t skill) const { Rule r = *this; r.p.onceAfterSkill = skill; return r; }
};

// Below level 10 the price grows by the base, before any reduction: O(100) costs 100 at level 0
// and 1000 at level 9, then the steeper growth starts.
constexpr Rule O(double base) { return {{.rule = SkillRule::Ordinary, .base = base}}; }
// Doubles per level, so D(100, 100) asks 800 at level 3; cap is the level from which it stops.
constexpr Rule D(double base, int32_t cap) { return {{.rule = SkillRule::Doubling, .base = base, .cap = cap}}; }
// Five-fold per level: F(1000) asks 25000 at level 2. The cap is fixed at 10.
constexpr Rule F(double base) { return {{.rule = SkillRule::FiveFold, .base = base, .cap = 10}}; }
constexpr Rule Once(double price) { return {{.rule = SkillRule::Once, .base = price}}; }
// No cap is set here; SkillMaxLevel gives this rule its limit of 20.
constexpr Rule kAnalysis = {{.rule = SkillRule::Analysis, .base = 500}};
constexpr Rule kMist = {{.rule = SkillRule::Mist, .base = 250000, .cap = 20}};

struct Row {
    int16_t first, last;
    Rule rule;
};
constexpr Row One(int16_t id, Rule r) { return {id, id, r}; }

// Rows must cover every id exactly once. The boss and skill limits of a one-time skill stand apart
// from the offer table: skill 33 is listed on Normal from BossLv 10 but asks for 15 here, so it
// can be seen before it can be bought.
constexpr Row kRows[] = {
    One(0, D(100, 100)),
    {1, 2, F(1000)},
    One(3, F(1e5)),
    One(4, F(1e7)),
    One(5, O(100)),
    One(6, D(1000, 20)),
    One(7, O(100).ZeroFrom(20)),
    {8, 10, O(100).FirstCostsOne()},
    {11, 12, O(100).AtMost(8)},
    {13, 14, O(100).AtMost(9)},
    One(15, O(100).AtMost(10)),
    One(16, O(100)),
    One(17, O(200).AtMost(16)),
    One(18, Once(200).Boss(5)),
    One(19, O(200).AtMost(9)),
    One(20, O(200).AtMost(19)),
    {21, 23, O(200)},
    One(24, Once(500).Boss(10).After(18)),
    One(25, O(300).AtMost(8)),
    One(26, kAnalysis),
    One(27, O(300)),
    {28, 29, O(500)},
    One(30, O(500).AtMost(28)),
    One(31, D(500, 10)),
    One(32, O(1000).AtMost(27)),
    One(33, Once(10000).Boss(15)),
    {34, 35, O(2000)},
    One(36, D(25000, 10)),
    One(37, O(3000)),
    One(38, O(3000).AtMost(35)),
    One(39, Once(100000).Boss(20).After(24)),
    One(40, O(5000).AtMost(19)),
    {41, 42, O(10000)},
    One(43, O(30000).AtMost(35)),
    {44, 45, O(50000).AtMost(42)},
    One(46, Once(500000).Boss(30).After(39)),
    One(47, O(100000).AtMost(38)),
    One(48, O(100000)),
    One(49, kMist),
    One(50, Once(1e6).Boss(35).After(46)),
    One(51, O(300000)),
    One(52, O(300000).AtMost(38)),
    One(53, O(500000).ZeroFrom(20)),
    One(54, D(250000, 10).AtMost(36)),
    One(55, D(250000, 10)),
    One(56, Once(2e6).Boss(45).After(50)),
    One(57, O(500000).AtMost(40)),
    One(58, O(500000)),
    One(59, O(1e6).ZeroFrom(20)),
    One(60, Once(3e6).Boss(50)),
    {61, 62, O(1e6)},
    One(63, Once(4e6).Boss(55)),
    One(64, O(2e6)),
    One(65, O(2e6).AtMost(64)),
    One(66, D(1e6, 20)),
    One(67, O(2e6)),
    One(68, Once(5e6).Boss(65)),
    One(69, O(3e6).AtMost(21)),
    One(70, O(3e6).AtMost(64)),
    One(71, O(3e6).AtMost(67)),
    One(72, Once(6e6).Boss(75)),
    One(73, O(4e6)),
    One(74, D(2.5e6, 10)),
    One(75, O(4e6).AtMost(57)),
    One(76, O(5e6).AtMost(38)),
    One(77, O(5e6)),
    One(78, Once(8e6).Boss(85)),
    One(79, D(1e7, 10)),
    {80, 81, O(8e6)},
    {82, 83, O(1e7)},
    One(84, Once(1e7).Boss(95)),
    {85, 86, O(1.5e7)},
    One(87, O(2e7)),
    One(88, D(1e7, 10).AtMost(55)),
    One(89, Once(1.2e7).Boss(105)),
    One(90, O(2e7)),
    One(91, D(2e7, 10)),
    One(92, O(2e7).AtMost(75)),
    One(93, O(2.5e7)),
    {94, 101, O(5e7)},
    One(102, O(1e8)),
    One(103, O(1e8).AtMost(61)),
    One(104, O(1e8).AtMost(43)),
    {105, 106, O(2e8)},
    One(107, Once(1e8)),
    One(108, O(1e9)),
    One(109, O(1e9).ZeroFrom(10)),
    {110, 115, O(1e9)},
    One(116, O(5e9)),
    One(117, O(5e9).AtMost(92)),
    {118, 120, O(1e10)},
    {121, 122, D(1e10, 10)},
    {123, 124, O(5e10)},
    {125, 126, D(1e11, 10)},
    {127, 130, O(1e11)},
    {131, 132, O(5e11)},
    One(133, O(1e12).AtMost(117)),
    {134, 136, O(1e12)},
    One(137, D(5e12, 10)),
    {138, 140, O(5e12)},
    {141, 144, O(1e13)},
    {145, 147, O(2e13)},
    One(148, Once(1e14)),
    {149, 152, O(5e13)},
    One(153, O(1e14).AtMost(133)),
    {154, 156, O(1e14)},
    {157, 160, O(2e14)},
    One(161, O(5e14)),
    One(162, O(5e14).AtMost(153)),
    {163, 164, O(5e14)},
    {165, 168, O(1e15)},
    {169, 172, O(2e15)},
    {173, 176, O(5e15)},
    {177, 180, O(1e16)},
    {181, 182, O(5e16)},
    {183, 186, O(1e17)},
    {187, 189, O(5e17)},
    One(190, Once(1e18)),
    One(191, O(1e18)),
    One(192, D(1e18, 50)),
    {193, 195, O(1e19)},
    One(196, D(1e18, 50)),
    {197, 200, O(1e20)},
    {201, 204, O(1e21)},
    {205, 208, O(1e22)},
};

struct Expanded {
    std::array<SkillPricing, kSkillCount> byId{};
    std::array<bool, kSkillCount> set{};
    bool ok = true;
};

// Spreads the ranges over single ids at compile time, so that a lookup is one array read. An
// overlap, a gap or an id out of range clears ok and stops the build.
constexpr Expanded Expand() {
    Expanded e;
    for (const Row& r : kRows)
        for (int id = r.first; id <= r.last; ++id) {
            // The range tests come first, because set may only be indexed with an id that passed
            // them.
            if (id < 0 || id >= kSkillCount || e.set[static_cast<size_t>(id)]) e.ok = false;
            else {
                e.byId[static_cast<size_t>(id)] = r.rule.p;
                e.set[static_cast<size_t>(id)] = true;
            }
        }
    for (bool s : e.set) e.ok = e.ok && s;
    return e;
}

constexpr Expanded kPricing = Expand();
static_assert(kPricing.ok, "every skill id has exactly one price rule");

}  // namespace

// Does not check the id, so the caller must pass 0 to 208; SkillMaxLevel tests it first. The
// reference stays valid for the whole run.
const SkillPricing& SkillPricingOf(int32_t ID) { return kPricing.byId[static_cast<size_t>(ID)]; }

// The highest level the rule itself allows. The atMostSkill limit is left out, because it moves
// with another skill's level; the help topic states it separately.
int32_t SkillMaxLevel(int32_t ID) {
    if (ID < 0 || ID >= kSkillCount) return 0;
    const SkillPricing& p = SkillPricingOf(ID);
    switch (p.rule) {
        // An ordinary skill still has a price at level 99, which buys level 100; with ZeroFrom(20)
        // the last purchase, at level 19, reaches 20.
        case SkillRule::Ordinary: return p.zeroFrom > 0 ? p.zeroFrom : 100;
        case SkillRule::Doubling:
        case SkillRule::FiveFold:
        case SkillRule::Mist: return p.cap;
        case SkillRule::Once: return 1;
        case SkillRule::Analysis: return 20;
    }
    return 0;
}

}  // namespace tq
