#pragma once
// The eight blue magic entries: name, help text, price rule with its base and the last level
// that can be bought.
#include <array>
#include <cstdint>
#include <string_view>

#include "stats/party_sums.h"

namespace tq {

enum class BlueMagicRule : uint8_t {
    Doubling,  // `N倍`(base, 2): 2 ^ L x base
    Ordinary,  // `普通`(base)
};

struct BlueMagicEntry {
    std::string_view name;
    std::string_view help;
    BlueMagicRule rule;
    double base;
    int32_t lastBuyable;  // the highest current level with a price
};

inline constexpr int32_t kBlueMagicCount = 8;  // ids 0..7

inline constexpr std::array<BlueMagicEntry, kBlueMagicCount> kBlueMagic = {{
    {"以太爆发", "每时刻以太产量+1%，以太上限+1", BlueMagicRule::Doubling, 1e18, 49},
    {"投掷沙丁鱼",
     "点击伤害提升10%X，这个效果视为召唤兽乘区，并且根据召唤兽总等级，每级提升0.1%本技能总效果，",
     BlueMagicRule::Ordinary, 1e18, 99},
    {"锐利菜刀",
     "全员ATK提升5%X，这个效果视为召唤兽乘区，并且根据召唤兽总等级，每级提升0.1%本技能总效果，",
     BlueMagicRule::Ordinary, 1e18, 99},
    {"硬化", "全员MHP提升5%X，这个效果视为召唤兽乘区，并且根据召唤兽总等级，每级提升0.1%本技能总效果，",
     BlueMagicRule::Ordinary, 1e18, 99},
    {"口笛", "Exp获取量提升5%X，这个效果视为召唤兽乘区，并且根据召唤兽总等级，每级提升0.1%本技能总效果，",
     BlueMagicRule::Ordinary, 1e18, 99},
    {"针千本", "每级使主动技能强袭的倍数+20，并且根据召唤兽总等级，每级提升0.1%本技能总效果（结果取整）",
     BlueMagicRule::Ordinary, 1e18, 99},
    {"仙人盾", "前排职业获得等级*50的防御，并且根据召唤兽总等级，每级提升0.1%本技能总效果（结果取整）",
     BlueMagicRule::Ordinary, 1e20, 99},
    {"散弹", "中排后排职业获得1%追击III", BlueMagicRule::Doubling, 1e23, 9},
}};

// What each blue magic level adds to the party-wide sums. Rows 6 (front-row defence) and 7
// (pursuit III) are terms of the hero row tables (stats/row_class_table.cpp).
namespace blue_magic_effects {
using namespace stats;
inline constexpr std::array kRows = {
    Adds(BM(0), Sum::AetherRate), Adds(BM(0), Sum::AetherCap),  // 以太爆发
    Adds(BM(1), Sum::TapBlue),                                  // 投掷沙丁鱼
    Adds(BM(2), Sum::AtkZoneBlue, 5),                           // 锐利菜刀
    Adds(BM(3), Sum::MhpZoneBlue, 5),                           // 硬化
    Adds(BM(4), Sum::ExpBlue),                                  // 口笛
    Adds(BM(5), Sum::AssaultBlue),                              // 针千本
};
static_assert(WholeWeights(kRows) && ReadsWithin(kRows, Src::BM, 0, kBlueMagicCount - 1));
}  // namespace blue_magic_effects
inline constexpr std::span<const stats::SumRow> kBlueMagicEffects = blue_magic_effects::kRows;

// Rows 6 and 7 are listed from this level of `膨胀的野望` (YabouLv[0]) on.
inline constexpr int32_t kBlueMagicLateRowsYabou0 = 40;

}  // namespace tq
