// The hero page's list: one row per unlocked hero, in the party view or the bench view.
#include <string>

#include "combat/war.h"
#include "core/help.h"
#include "core/main_screen.h"
#include "party/hero_data.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

// Class 1 and any value outside 2 to 5 read as the front row.
const char* RowClass(int32_t position) {
    switch (position) {
        case 2: return "中排";
        case 3: return "后排";
        case 4: return "前中排";
        case 5: return "中后排";
        default: return "前排";
    }
}

}  // namespace

void HeroData::BuildAllHeroList() {
    for (int32_t id = 1; id <= UI::HeroMax; ++id) BuildOneHeroList(id);
}

void HeroData::BuildOneHeroList(int32_t ID) {
    if (ID < 1 || ID > UI::HeroMax) return;
    HeroListScreen::Row& row = listScreen.rows[static_cast<size_t>(ID)];
    // Drops whatever the row showed before; apart from the job name, its contents wait for
    // ShowOneHeroList.
    row = {};
    row.职业名 = MainStats::HeroJob(ID);
}

void HeroData::ShowAllHeroList() {
    const GameData& d = gameData;
    for (int32_t id = 1; id <= UI::HeroMax; ++id)
        if (d.HeroLv[static_cast<size_t>(id)] > 0) ShowOneHeroList(id);
}

// Rebuilds one row from the record, for an unlocked hero: a locked one also has price 0 and would
// read as "Max".
void HeroData::ShowOneHeroList(int32_t ID) {
    if (ID < 1 || ID > UI::HeroMax) return;
    const GameData& d = gameData;
    const MainStats& main = mainStats;
    HeroListScreen::Row& row = listScreen.rows[static_cast<size_t>(ID)];
    const int32_t area = AreaOf(ID);
    // View 0 shows heroes standing in an area, the other view those on the bench.
    row.visible = listScreen.ListMode == 0 ? area > 0 : area == 0;

    const RaceTuple race = main.种族值(ID);
    row.Pos = std::string(RowClass(race.position)) + (race.magic == 1 ? "\n魔法" : "\n物理") +
              (race.heavy == 1 ? "重甲" : "布甲");
    row.Lv = "Lv" + std::to_string(d.HeroLv[static_cast<size_t>(ID)]);
    // Bonus levels are shown apart from the bought ones, for example "Lv25+3".
    if (main.额外等级 > 0) row.Lv += "+" + std::to_string(main.额外等级);

    const double cost = HeroLvUpCost(ID);
    row.Cost = cost == 0 ? "Max" : help.ShowNum(cost);
    // A price exactly equal to the Exp held stays black, as it can be paid.
    row.CostColor = cost == 0 ? UI::DeepGreen : cost > d.Exp ? UI::DeepRed : UI::Black;

    // Attack and health come from the fighter in the hero's area. A bench hero has none, so its
    // text is cleared rather than left with old numbers.
    if (area > 0) {
        const Hero& hero = war.Hero[static_cast<size_t>(area)];
        row.ATK = "ATK " + help.ShowNum(hero.ATK) + "\nMHP " + help.ShowNum(hero.MHP);
    } else {
        row.ATK.clear();
    }
    row.AutoButton = d.HeroSkill[static_cast<size_t>(ID)][0] >= 1;
    row.AutoOn = d.HeroAuto[static_cast<size_t>(ID)] != 0;
}

void HeroData::MenuSelect(int32_t ID) {
    if (ID < 0 || ID > 2) return;
    listScreen.tab = ID;
    if (ID == 2) {
        // The formation editor takes the page; the list keeps its view for the way back.
        OpenFormationEditor();
        return;
    }
    CloseFormationEditor();
    // Set before the refresh, because each row's visibility is decided from it.
    listScreen.ListMode = ID;
    ShowAllHeroList();
}

bool HeroData::HeroListOpen() const {
    // Tab 2 is the formation editor, which covers the lists although the same page is open.
    return mainScreen.openPage == 0 && listScreen.tab != 2;
}

}  // namespace tq
