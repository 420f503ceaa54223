#pragma once
// The 31 summon beasts: name, three-line description, picture (a boss picture), how each becomes
// available and the list page it is on; and the order the summon list is built in.
#include <array>
#include <cstdint>
#include <string_view>

#include "stats/party_sums.h"

namespace tq {

// How a summon comes to the list.
enum class SummonRoute : uint8_t {
    BossMaxLv,  // the Normal ladder's best level reaches `need`
    交涉,       // Ambition item 15 (YabouLv[15]) reaches `need`
    Card,       // owned: a summon card (a box's rare draw) set its level
    Never,      // never listed
};

struct SummonEntry {
    std::string_view name;
    std::string_view description;
    int32_t picture;  // BossImg entry
    SummonRoute route;
    int32_t need;
    int32_t page;  // 1 or 2 of the page-turn layer; 0 for none
};

inline constexpr int32_t kSummonCount = 31;  // ids 1..31

// Index = summon ID; entry 0 is what an unknown id gives.
inline constexpr std::array<SummonEntry, kSummonCount + 1> kSummons = {{
    {"未定义", "", 1, SummonRoute::Never, 0, 0},
    {"巨鸟", "以太生成\nExp提升\n主动.巨鸟冲击", 37, SummonRoute::BossMaxLv, 60, 1},
    {"幽灵", "以太生成\nMHP提升\n怨念", 5, SummonRoute::BossMaxLv, 60, 1},
    {"工作的猫", "工作狂\n主动.借猫手", 63, SummonRoute::交涉, 1, 1},
    {"伊弗利特", "以太生成\nATK提升\n主动.地狱之火", 38, SummonRoute::交涉, 2, 1},
    {"湿婆", "ATK提升\nMHP提升\n主动.钻石星辰", 39, SummonRoute::交涉, 3, 1},
    {"利维坦", "以太库\nATK提升\n主动.水镜", 87, SummonRoute::交涉, 4, 1},
    {"迦楼罗", "以太生成\nExp生产\n主动.狂啸之岚", 40, SummonRoute::交涉, 5, 1},
    {"凤凰", "突袭\nATK提升\n主动.重生之炎", 88, SummonRoute::交涉, 6, 1},
    {"泰坦", "前排防御\nMHP提升\n主动.大地之盾", 41, SummonRoute::交涉, 7, 1},
    {"山札封印者", "以太库\nExp提升\n恶作剧", 20, SummonRoute::Card, 0, 1},
    {"墓穴封印者", "以太库\n怨念\n历战", 29, SummonRoute::Card, 0, 1},
    {"战场破坏者", "ATK提升\n怨念\n拾荒", 31, SummonRoute::Card, 0, 1},
    {"场面干扰者", "MHP提升\n恶作剧\n历战", 54, SummonRoute::Card, 0, 1},
    {"夜月哀悼者", "ATK提升\nMHP提升\n怨念", 55, SummonRoute::Card, 0, 1},
    {"萸木疗愈者", "以太库\nMHP提升\n拾荒", 56, SummonRoute::Card, 0, 1},
    {"现世收割者", "以太生成\n怨念\n历战", 30, SummonRoute::Card, 0, 1},
    {"日光妖精", "ATK提升\n恶作剧\n历战", 143, SummonRoute::Card, 0, 1},
    {"月光妖精", "MHP提升\n恶作剧\n拾荒", 144, SummonRoute::Card, 0, 1},
    {"星光妖精", "Exp提升\n恶作剧\n前排防御", 145, SummonRoute::Card, 0, 1},
    {"拉姆", "Exp提升\nATK提升\n主动.裁决之雷", 170, SummonRoute::交涉, 8, 1},
    {"奥丁", "前排防御\n反击提升\n主动.斩铁剑", 171, SummonRoute::交涉, 9, 1},
    {"巴哈姆特", "以太生成\n会心提升\n主动.百万火光", 173, SummonRoute::交涉, 10, 1},
    {"蛋糕杯", "MHP提升\n反击提升\n恶作剧", 134, SummonRoute::Card, 0, 2},
    {"曲奇", "以太库\nExp提升\n饼干配方", 135, SummonRoute::Card, 0, 2},
    {"棒棒糖", "以太库\nATK提升\n历战", 136, SummonRoute::Card, 0, 2},
    {"棉花糖", "以太库\n恶作剧\n前排防御", 137, SummonRoute::Card, 0, 2},
    {"UFO", "以太库拾荒", 138, SummonRoute::Never, 0, 0},
    {"霜精", "以太生成\n恶作剧\n主动.杰克布芙拉", 175, SummonRoute::交涉, 11, 2},
    {"伊登", "以太生成\n饼干配方\n主动.黄金苹果", 139, SummonRoute::交涉, 12, 2},
    {"爱丽丝", "ATK提升\n怨念\n主动.死愿", 140, SummonRoute::交涉, 13, 2},
    {"莉莉丝", "Exp提升\n会心提升\n主动.夜魔旋涡", 142, SummonRoute::交涉, 14, 2},
}};

// What each summon's level adds to the party-wide sums, by summon id. Summon 1's Aether rate
// (0.01 per level once for each of summons 1, 2 and 4 owned) stays in GrowSet: it is a product of
// the row's level and other rows' ownership, added as floats one owned summon at a time. The
// summon rows of the hero tables (stats/all_hero_table.cpp: critical damage 22, 30, counter 21,
// 23; stats/row_class_table.cpp: front-row defence 9, 19, 21, 26) are terms of those tables,
// summed in their place among the other rows of a hero's zone.
namespace summon_effects {
using namespace stats;
inline constexpr std::array kRows = {
    // 1 巨鸟 (its MHP zone share counts once 幽灵 is owned)
    Adds(SM(1), Sum::AetherCap), Adds(SM(1), Sum::ExpSummon),
    Adds(SM(1), Sum::MhpZone).If(SM(2), 1), Adds(SM(1), Sum::Strike, 20),
    // 2 幽灵
    Adds(SM(2), Sum::AetherCap), Adds(SM(2), Sum::ReductionGain),
    // 3 工作的猫
    Adds(SM(3), Sum::ExpWork),
    // 4 伊弗利特
    Adds(SM(4), Sum::AetherCap), Adds(SM(4), Sum::AtkZone),
    // 5 湿婆
    Adds(SM(5), Sum::AtkZone), Adds(SM(5), Sum::MhpZone),
    // 6 利维坦
    Adds(SM(6), Sum::AetherCap, 2), Adds(SM(6), Sum::AtkZone),
    // 7 迦楼罗
    Adds(SM(7), Sum::AetherRate), Adds(SM(7), Sum::AetherCap), Adds(SM(7), Sum::ExpSummon),
    // 8 凤凰
    Adds(SM(8), Sum::AtkZone), Adds(SM(8), Sum::Assault, 10),
    // 9 泰坦
    Adds(SM(9), Sum::MhpZone),
    // 10 山札封印者
    Adds(SM(10), Sum::AetherCap, 2), Adds(SM(10), Sum::ExpSummon), Adds(SM(10), Sum::ReductionAtk),
    // 11 墓穴封印者
    Adds(SM(11), Sum::AetherCap, 2), Adds(SM(11), Sum::ReductionGain), Adds(SM(11), Sum::AmbitionRate),
    // 12 战场破坏者
    Adds(SM(12), Sum::ReductionGain), Adds(SM(12), Sum::AtkZone), Adds(SM(12), Sum::TomeStoneRate, 2),
    // 13 场面干扰者
    Adds(SM(13), Sum::ReductionAtk), Adds(SM(13), Sum::MhpZone), Adds(SM(13), Sum::AmbitionRate),
    // 14 夜月哀悼者
    Adds(SM(14), Sum::ReductionGain), Adds(SM(14), Sum::AtkZone), Adds(SM(14), Sum::MhpZone),
    // 15 萸木疗愈者
    Adds(SM(15), Sum::AetherCap, 2), Adds(SM(15), Sum::MhpZone), Adds(SM(15), Sum::TomeStoneRate, 2),
    // 16 现世收割者
    Adds(SM(16), Sum::AetherRate), Adds(SM(16), Sum::AetherCap), Adds(SM(16), Sum::ReductionGain),
    Adds(SM(16), Sum::AmbitionRate),
    // 17 日光妖精
    Adds(SM(17), Sum::ReductionAtk), Adds(SM(17), Sum::AtkZone), Adds(SM(17), Sum::AmbitionRate),
    // 18 月光妖精
    Adds(SM(18), Sum::ReductionAtk), Adds(SM(18), Sum::MhpZone), Adds(SM(18), Sum::TomeStoneRate, 2),
    // 19 星光妖精
    Adds(SM(19), Sum::ExpSummon), Adds(SM(19), Sum::ReductionAtk),
    // 20 拉姆
    Adds(SM(20), Sum::ExpSummon), Adds(SM(20), Sum::AtkZone),
    // 21 奥丁: hero tables only
    // 22 巴哈姆特
    Adds(SM(22), Sum::AetherRate), Adds(SM(22), Sum::AetherCap),
    // 23 蛋糕杯
    Adds(SM(23), Sum::ReductionAtk), Adds(SM(23), Sum::MhpZone),
    // 24 曲奇
    Adds(SM(24), Sum::AetherCap, 2), Adds(SM(24), Sum::ExpSummon), Adds(SM(24), Sum::TapSummon, 0.02),
    // 25 棒棒糖
    Adds(SM(25), Sum::AetherCap, 2), Adds(SM(25), Sum::AtkZone), Adds(SM(25), Sum::AmbitionRate),
    // 26 棉花糖
    Adds(SM(26), Sum::AetherCap, 2), Adds(SM(26), Sum::ReductionAtk),
    // 27 UFO: none
    // 28 霜精
    Adds(SM(28), Sum::AetherRate), Adds(SM(28), Sum::AetherCap), Adds(SM(28), Sum::ReductionAtk),
    // 29 伊登
    Adds(SM(29), Sum::AetherRate), Adds(SM(29), Sum::AetherCap), Adds(SM(29), Sum::TapSummon, 0.02),
    // 30 爱丽丝
    Adds(SM(30), Sum::ExpSummon), Adds(SM(30), Sum::ReductionGain), Adds(SM(30), Sum::AtkZone),
    // 31 莉莉丝: hero tables only
};
static_assert(WholeWeights(kRows) && ReadsWithin(kRows, Src::SM, 1, kSummonCount));
}  // namespace summon_effects
inline constexpr std::span<const stats::SumRow> kSummonEffects = summon_effects::kRows;

// The list's rows in the order they are built (and shown): 27 is never listed.
inline constexpr std::array<int32_t, 30> kSummonListOrder = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 28, 29, 30, 31, 23, 24, 25, 26,
};

// The page-turn layer is shown from this 交涉 level on.
inline constexpr int32_t kPageTurn交涉 = 10;

}  // namespace tq
