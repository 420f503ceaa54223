// The skill list: prices, purchases by hand and automatic, the rows and the five tabs.
#include "upgrades/skill_data.h"

#include <algorithm>
#include <string>

#include "combat/party_active_icon.h"
#include "combat/war.h"
#include "core/help.h"
#include "core/main_counters.h"
#include "core/main_screen.h"
#include "stats/main_stats.h"
#include "upgrades/skill_prices.h"

namespace tq {

namespace {

// Buys skill levels with Exp, by hand or automatically, and keeps the rows of the skill tabs up to
// date. A purchase by hand goes through SkillLvUpCheck, while an automatic one applies its own
// limits and needs the row's offered flag, so the listing has to run before automatic buying can
// start. Both paths raise the level, ask for a hero refresh and finish in 技能习得后处理. SkillMax is
// itself a valid ID, which is why the loops include it.
bool Valid(int32_t ID) { return ID >= 0 && ID <= UI::SkillMax; }

}  // namespace

// Levels are split over three arrays by hundreds: ID 148 is SkillLv1[48]. There is no range check,
// so callers must have validated the ID.
int32_t& SkillData::LevelOf(int32_t ID) {
    GameData& d = gameData;
    if (ID < 100) return d.SkillLv0[static_cast<size_t>(ID)];
    if (ID < 200) return d.SkillLv1[static_cast<size_t>(ID - 100)];
    return d.SkillLv2[static_cast<size_t>(ID - 200)];
}

int32_t& SkillData::AutoOf(int32_t ID) {
    GameData& d = gameData;
    if (ID < 100) return d.SkillAuto0[static_cast<size_t>(ID)];
    if (ID < 200) return d.SkillAuto1[static_cast<size_t>(ID - 100)];
    return d.SkillAuto2[static_cast<size_t>(ID - 200)];
}

double SkillData::SkillLvUpCost(int32_t ID) const {
    return SkillPrice(gameData, ID, mainStats.CreepSkill);
}

Refusal SkillData::SkillLvUpCheck(int32_t ID) const {
    if (!Valid(ID)) return RefusalCode::OutOfRange;
    return PriceRefusal(SkillLvUpCost(ID), gameData.Exp, SkillLv(gameData, ID));
}

Refusal SkillData::SkillLvUp(int32_t ID) {
    if (auto r = SkillLvUpCheck(ID); !r.empty()) return r;
    const double cost = SkillLvUpCost(ID);
    GameData& d = gameData;
    d.Exp -= cost;
    ++LevelOf(ID);
    mainStats.HeroNeedRefresh = true;
    ShowOneSkillList(ID);
    mainScreen.ExpTxt = "EXP " + help.ShowNum(d.Exp);
    技能习得后处理(ID);
    mainCounters.手动升级含人量();
    return {};
}

// Buys at most one level per call. Unlike SkillLvUp it leaves the row texts and ExpTxt alone.
void SkillData::SkillLvUpAuto(int32_t ID) {
    if (!Valid(ID) || !screen.rows[static_cast<size_t>(ID)].offered) return;
    const double cost = SkillLvUpCost(ID);
    GameData& d = gameData;
    // Written as a negated test so that a NaN cost is turned away along with 0, the cost of a row
    // with nothing to buy.
    if (!(cost > 0)) return;
    // A SkillAutoMaxCost of -1 means no ceiling on a single purchase.
    if (d.SkillAutoMaxCost != -1 && cost > d.SkillAutoMaxCost) return;
    // ExpAutoKeep is a reserve that must survive the purchase: with a cost of 100 and 500 kept, at
    // least 600 Exp is needed.
    if (d.Exp < cost + d.ExpAutoKeep) return;
    d.Exp -= cost;
    ++LevelOf(ID);
    mainStats.HeroNeedRefresh = true;
    技能习得后处理(ID);
}

// A SkillAutoMaxCost of 0 turns automatic buying off. IDs are tried in ascending order against the
// same shrinking Exp, so lower IDs are served first.
void SkillData::SkillLvUpAutoAll() {
    if (gameData.SkillAutoMaxCost == 0) return;
    const int32_t last = std::min(AutoLimit(), UI::SkillMax);
    for (int32_t id = 0; id <= last; ++id)
        if (AutoOf(id) == 1) SkillLvUpAuto(id);
}

void SkillData::SkillAutoSet(int32_t ID) {
    if (!Valid(ID)) return;
    int32_t& on = AutoOf(ID);
    on = on == 0 ? 1 : 0;
    screen.rows[static_cast<size_t>(ID)].AutoOn = on == 1;
}

// Gives the highest ID open to automatic buying: 20 per level up to 120 at level 6, then 10 per
// level, so level 7 gives 130.
int32_t SkillData::AutoLimit() const {
    const int32_t a = gameData.YabouLv[10];
    return a < 7 ? 20 * a : 10 * a + 60;
}

bool SkillData::TabOnScreen(int32_t tab) const {
    return mainScreen.openPage == 1 && screen.tab == tab;
}

bool SkillData::RowOnScreen(int32_t ID) const {
    if (!Valid(ID)) return false;
    const SkillScreen::Row& row = screen.rows[static_cast<size_t>(ID)];
    return row.offered && TabOnScreen(row.tab);
}

void SkillData::MenuSelect(int32_t ID) {
    if (ID < 1 || ID > kSkillTabs) return;
    screen.tab = ID;
    ShowAllSkillList();
}

void SkillData::BuildAllSkillList() {
    for (int32_t id = 0; id <= UI::SkillMax; ++id) BuildOneSkillList(id);
}

void SkillData::BuildOneSkillList(int32_t ID) {
    if (!Valid(ID)) return;
    SkillScreen::Row& row = screen.rows[static_cast<size_t>(ID)];
    const SkillNameTab name = SkillName(ID);
    row = {};
    row.名字 = std::string(name.name);
    row.tab = name.tab;
}

// The order of the passes matters. A learned one-time skill may still meet its offer condition, so
// it is withdrawn after the first pass; drawing comes last and only for offered rows, because
// ShowOneSkillList sets offered itself.
void SkillData::ShowAllSkillList() {
    const GameData& d = gameData;
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (SkillOfferCondition(d, id)) screen.rows[static_cast<size_t>(id)].offered = true;
    for (const int16_t id : OneTimeSkills())
        if (SkillLevel(d, id) > 0) screen.rows[static_cast<size_t>(id)].offered = false;
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (screen.rows[static_cast<size_t>(id)].offered) ShowOneSkillList(id);
    if (TabOnScreen(1)) ShowTab1Header();
}

void SkillData::OnAllHeroesRefreshed() {
    if (mainScreen.openPage != 1) ShowAllSkillList();
}

void SkillData::ShowOneSkillList(int32_t ID) {
    if (!Valid(ID)) return;
    SkillScreen::Row& row = screen.rows[static_cast<size_t>(ID)];
    row.offered = true;
    if (!TabOnScreen(row.tab)) return;
    const GameData& d = gameData;
    const int32_t level = SkillLevel(d, ID);
    row.Lv = "Lv" + std::to_string(level);
    const double cost = SkillLvUpCost(ID);
    // Rows with nothing to buy may be hidden, all but the five active skills.
    if (ID > 4 && cost == 0 && d.HideMaxSkill == 1) {
        // The row is offered again by the next ShowAllSkillList if its condition holds, then
        // hidden here again while HideMaxSkill stays at 1.
        row.offered = false;
        return;
    }
    if (cost == 0) {
        // A cost of 0 has two readings: at level 0 the skill cannot be bought yet, above that it
        // has no further level to buy.
        row.Cost = level == 0 ? "Lock" : "Max";
        row.CostColor = level > 0 ? UI::Green : UI::White;
    } else {
        row.Cost = help.ShowNum(cost);
        row.CostColor = cost > d.Exp ? UI::Red : UI::White;
    }
    // With YabouLv[10] at 0 the limit is 0, which ID 0 alone would pass, so the level is tested as
    // well.
    row.AutoButton = d.YabouLv[10] > 0 && ID <= AutoLimit();
    row.AutoOn = AutoOf(ID) == 1;
}

void SkillData::ShowTab1Header() {
    const GameData& d = gameData;
    screen.timeSandButton = d.SkillLv0[33] > 0;
    for (int32_t k = 0; k < 5; ++k)
        PartyActiveIcon(d, war, k).WriteTo(screen.activeIcons[static_cast<size_t>(k)]);
}

}  // namespace tq
