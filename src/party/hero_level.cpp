// Hero levels: the price of the next level, buying it by hand or automatically, and unlocking.
#include <algorithm>
#include <cmath>

#include "core/help.h"
#include "core/main_counters.h"
#include "core/main_screen.h"
#include "core/price_rules.h"
#include "party/hero_data.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr int64_t kMaxHeroLevel = 1000;
// The growth base 1.2 is a single-precision constant widened to double; the base 1.1 from skill
// level 11 on is where the line 1.2 - 0.01 x S ends at level 10, 1.1000000476837157 (the
// single-precision 1.1 would be 1.100000023841858).
constexpr double kBase = static_cast<double>(1.2f);  // 1.2000000476837158
constexpr double kBaseFrom11 = kBase - 0.01 * 10;    // 1.1000000476837157

bool InRoster(int32_t ID) { return ID >= 1 && ID <= UI::HeroMax; }

}  // namespace

// Below level 10 the price is linear; from there it grows by a power of B, and three separate
// factors reduce it.
double HeroData::HeroLvUpCost(int32_t ID) const {
    if (!InRoster(ID)) return 0;
    const GameData& d = gameData;
    const int64_t L = d.HeroLv[static_cast<size_t>(ID)];
    const int32_t S = d.HeroSkill[static_cast<size_t>(ID)][0];
    // Level 9 costs 90, and a locked hero at level 0 gets 0, which callers read as no price.
    if (L < 10) return 10.0 * static_cast<double>(L);
    if (L >= kMaxHeroLevel) return 0;

    // Reduction factors I (Ambition "训练"), II (the hero's "升级费用" past 10, Leadership
    // "训练战术") and III (Road "训练II", Hard only).
    double I = 1.0, II = 1.0, III = 1.0;
    double B = kBase;
    if (S >= 1 && S <= 10) {
        // Skill level 5 lowers the base to 1.15. At level 15 the base stays at about 1.1 and II
        // drops by 0.10 instead.
        B = kBase - 0.01 * S;
    } else if (S >= 11) {
        B = kBaseFrom11;
        II -= 0.02 * (S - 10);
    }
    if (d.YabouLv[14] > 0) I -= 0.01 * d.YabouLv[14];
    // Adds to the same factor as the skill: with skill level 15 and 10 levels here, II is 0.8.
    if (d.LeaderLv[6] > 0) II -= 0.01 * d.LeaderLv[6];
    if (d.RoadLv[9] > 0 && d.Hard > 0) III -= 0.01 * d.RoadLv[9];

    // Level 10 gives 100; level 20 with the unreduced base gives about 619 before the factors.
    double cost = std::pow(B, static_cast<double>(L - 10)) * 100;
    cost = price::Reduce(cost, I);
    cost = price::Reduce(cost, II);
    cost = price::Reduce(cost, III);
    // Reductions cannot bring the price below 100, so it stays above the 90 of level 9.
    return std::floor(std::max(cost, 100.0));
}

// ID must not be 0, since empty areas hold 0 as well and the first of them would match.
int32_t HeroData::AreaOf(int32_t ID) const {
    const Int32Array& set = gameData.HeroSet;
    for (int32_t area = 1; area <= 8; ++area)
        if (set[static_cast<size_t>(area)] == ID) return area;
    return 0;
}

Refusal HeroData::HeroLvUpCheck(int32_t ID) const {
    const GameData& d = gameData;
    return PriceRefusal(HeroLvUpCost(ID), d.Exp, d.HeroLv[static_cast<size_t>(ID)]);
}

Refusal HeroData::HeroLvUp(int32_t ID) {
    if (auto r = HeroLvUpCheck(ID); !r.empty()) return r;
    // Taken before the level rises, because afterwards the same call would give the following
    // level's price.
    const double cost = HeroLvUpCost(ID);
    GameData& d = gameData;
    d.Exp -= cost;
    ++d.HeroLv[static_cast<size_t>(ID)];
    if (const int32_t area = AreaOf(ID); area > 0) mainStats.刷新单体角色能力(area);
    ShowOneHeroList(ID);
    mainScreen.ExpTxt = "EXP " + help.ShowNum(d.Exp);
    mainCounters.手动升级含人量();
    return {};
}

// Changes the record and the fighter's abilities only; the row and the Exp text are not rewritten
// here as HeroLvUp does.
void HeroData::HeroLvUpAuto(int32_t ID) {
    const double cost = HeroLvUpCost(ID);
    GameData& d = gameData;
    if (!(cost > 0)) return;
    // A limit of -1 means no limit.
    if (d.HeroAutoMaxCost != -1 && cost > d.HeroAutoMaxCost) return;
    // With a price of 100 and a reserve of 500, at least 600 Exp must be held.
    if (d.Exp < cost + d.ExpAutoKeep) return;
    d.Exp -= cost;
    ++d.HeroLv[static_cast<size_t>(ID)];
    if (const int32_t area = AreaOf(ID); area > 0) mainStats.刷新单体角色能力(area);
}

void HeroData::HeroLvUpAutoAll() {
    const GameData& d = gameData;
    // Areas are served in order, and each purchase leaves less Exp for the areas after it.
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t id = d.HeroSet[static_cast<size_t>(area)];
        if (!InRoster(id)) continue;
        if (d.HeroSkill[static_cast<size_t>(id)][0] >= 1 && d.HeroAuto[static_cast<size_t>(id)] != 0)
            HeroLvUpAuto(id);
    }
}

void HeroData::HeroAutoSet(int32_t ID) {
    if (!InRoster(ID)) return;
    int64_t& on = gameData.HeroAuto[static_cast<size_t>(ID)];
    on = on == 0 ? 1 : 0;
    listScreen.rows[static_cast<size_t>(ID)].AutoOn = on != 0;
}

bool HeroData::UnlockHero(int32_t ID) {
    if (!InRoster(ID)) return false;
    GameData& d = gameData;
    int64_t& lv = d.HeroLv[static_cast<size_t>(ID)];
    if (lv != 0) return false;
    // With YabouLv[18] at 4 the hero starts at level 5.
    lv = static_cast<int64_t>(d.YabouLv[18]) + 1;
    return true;
}

}  // namespace tq
