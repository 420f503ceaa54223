// Blue magic: eight run-scoped entries bought with Exp, their rows, buying by hand and the
// automatic levelling of the first entries.
#include <string>

#include "core/help.h"
#include "core/main_screen.h"
#include "core/price_rules.h"
#include "stats/main_stats.h"
#include "summons/blue_magic_table.h"
#include "summons/summon.h"

namespace tq {

namespace {

bool Valid(int32_t ID) { return ID >= 0 && ID <= Summon::BlueMagicMax; }

const BlueMagicEntry& EntryOf(int32_t ID) { return kBlueMagic[static_cast<size_t>(ID)]; }

}  // namespace

std::string_view Summon::BlueMagicName(int32_t ID) { return Valid(ID) ? EntryOf(ID).name : "未定义"; }

// A result of 0 means there is nothing to buy: the id is unknown, or the level is negative or past
// lastBuyable. Since lastBuyable is the highest level that still has a price, an entry ends one
// level above it: entry 7 (lastBuyable 9, base 1e23) costs 2^9 x 1e23 at level 9 and has no price
// at level 10.
double Summon::BlueMagicLvUpCost(int32_t ID) const {
    if (!Valid(ID)) return 0;
    const BlueMagicEntry& e = EntryOf(ID);
    const int32_t L = gameData.BlueMagicLv[static_cast<size_t>(ID)];
    if (L < 0 || L > e.lastBuyable) return 0;
    switch (e.rule) {
        case BlueMagicRule::Doubling: return price::N倍(L, e.base, 2);
        case BlueMagicRule::Ordinary:
            return price::普通(L, e.base, mainStats.CreepSkill, e.lastBuyable);
    }
    return 0;
}

// The result is an inclusive upper id, so 3 covers ids 0 to 3 and 1 covers ids 0 and 1. With -1 no
// id passes the `ID <=` tests, and the loop in BlueMagicLvUpAutoAll runs zero times.
int32_t Summon::BlueMagicAutoMax() const {
    const int32_t automation = gameData.YabouLv[10];
    if (automation >= 14) return 3;
    if (automation == 13) return 1;
    return -1;
}

void Summon::BuildAllBlueMagicList() {
    for (int32_t id = 0; id <= BlueMagicMax; ++id) BuildOneBlueMagicList(id);
}

void Summon::BuildOneBlueMagicList(int32_t ID) {
    if (!Valid(ID)) return;
    SummonScreen::BlueMagicRow& row = screen.BlueMagicGrid[static_cast<size_t>(ID)];
    // Clears the whole row, so level, cost and auto state stay blank until ShowOneBlueMagicList
    // fills them.
    row = {};
    row.名字 = std::string(BlueMagicName(ID));
}

void Summon::ShowAllBlueMagicList() {
    const GameData& d = gameData;
    screen.召唤总等级Txt = std::to_string(mainStats.召唤总等级);
    for (int32_t id = 0; id <= BlueMagicMax; ++id) {
        SummonScreen::BlueMagicRow& row = screen.BlueMagicGrid[static_cast<size_t>(id)];
        // Visibility is worked out again on each draw; a hidden row is not redrawn and keeps its
        // earlier texts.
        row.visible = id <= 5 || d.YabouLv[0] >= kBlueMagicLateRowsYabou0;
        if (row.visible) ShowOneBlueMagicList(id);
    }
}

void Summon::ShowOneBlueMagicList(int32_t ID) {
    if (!Valid(ID)) return;
    const GameData& d = gameData;
    SummonScreen::BlueMagicRow& row = screen.BlueMagicGrid[static_cast<size_t>(ID)];
    row.Lv = "Lv" + std::to_string(d.BlueMagicLv[static_cast<size_t>(ID)]);
    const double cost = BlueMagicLvUpCost(ID);
    // The exact comparison holds because BlueMagicLvUpCost returns a literal 0 when no level can
    // be bought.
    if (cost == 0) {
        row.Cost = "Max";
        row.CostColor = UI::Green;
    } else {
        row.Cost = "EXP " + help.ShowNum(cost);
        row.CostColor = d.Exp >= cost ? UI::White : UI::Red;
    }
    row.AutoButton = ID <= BlueMagicAutoMax();
    row.AutoOn = d.BlueMagicAuto[static_cast<size_t>(ID)] >= 1;
}

Refusal Summon::BlueMagicLvUpCheck(int32_t ID) const {
    // The id has to be checked before it is used as an index into BlueMagicLv below.
    if (!Valid(ID)) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return PriceRefusal(BlueMagicLvUpCost(ID), d.Exp, d.BlueMagicLv[static_cast<size_t>(ID)]);
}

// A refusal returns before Exp or the level changes. After a purchase the hero statistics are
// flagged for refresh, because blue magic levels feed the party sums.
Refusal Summon::BlueMagicLvUp(int32_t ID) {
    if (auto r = BlueMagicLvUpCheck(ID); !r.empty()) return r;
    GameData& d = gameData;
    // The price depends on the current level, so it is read before the increment; read afterwards,
    // it would be that of the following level.
    const double cost = BlueMagicLvUpCost(ID);
    d.Exp -= cost;
    ++d.BlueMagicLv[static_cast<size_t>(ID)];
    mainStats.HeroNeedRefresh = true;
    ShowOneBlueMagicList(ID);
    mainScreen.ExpTxt = "EXP " + help.ShowNum(d.Exp);
    return {};
}

void Summon::BlueMagicAutoSet(int32_t ID) {
    if (!Valid(ID) || ID > BlueMagicAutoMax()) return;
    int32_t& on = gameData.BlueMagicAuto[static_cast<size_t>(ID)];
    // Any stored value other than 0 counts as on and is switched to 0.
    on = on == 0 ? 1 : 0;
    screen.BlueMagicGrid[static_cast<size_t>(ID)].AutoOn = on == 1;
}

// Buys at most one level per call and does nothing, without a refusal, when a condition fails.
void Summon::BlueMagicLvUpAuto(int32_t ID) {
    if (!Valid(ID)) return;
    GameData& d = gameData;
    const double cost = BlueMagicLvUpCost(ID);
    // Written as a negated comparison, so a NaN cost stops here as well as 0.
    if (!(cost > 0)) return;
    // SkillAutoMaxCost caps the price of a single level; -1 means no cap.
    if (d.SkillAutoMaxCost != -1 && cost > d.SkillAutoMaxCost) return;
    // ExpAutoKeep is a reserve that must remain after paying: with a cost of 1e18 and a reserve of
    // 5e18, Exp must be at least 6e18.
    if (d.Exp < cost + d.ExpAutoKeep) return;
    d.Exp -= cost;
    ++d.BlueMagicLv[static_cast<size_t>(ID)];
    if (MenuOnScreen(3) && screen.BlueMagicGrid[static_cast<size_t>(ID)].visible) ShowOneBlueMagicList(ID);
    mainStats.HeroNeedRefresh = true;
}

void Summon::BlueMagicLvUpAutoAll() {
    const GameData& d = gameData;
    // A cap of 0 turns automatic buying off for all entries.
    if (d.SkillAutoMaxCost == 0) return;
    const int32_t last = BlueMagicAutoMax();
    // Ids go upwards and each purchase lowers Exp at once, so lower ids get first claim on it.
    for (int32_t id = 0; id <= last; ++id)
        if (d.BlueMagicAuto[static_cast<size_t>(id)] > 0) BlueMagicLvUpAuto(id);
}

}  // namespace tq
