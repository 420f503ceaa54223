// The three tree lists: their rows, when an item is listed, the tabs of the prestige page and of
// the tactics page, and the refresh of what is on screen.
#include <string>

#include "core/help.h"
#include "core/main_screen.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/plain_number.h"
#include "upgrades/tactics.h"
#include "upgrades/tree_items.h"

namespace tq {

namespace {

template <size_t N>
std::string_view NameIn(const std::array<TreeItem, N>& items, int32_t ID) {
    if (ID < 0 || ID >= static_cast<int32_t>(N)) return "未定义";
    return items[static_cast<size_t>(ID)].name;
}

template <size_t N>
bool ListedIn(const std::array<TreeItem, N>& items, int32_t ID, const GameData& d) {
    if (ID < 0 || ID >= static_cast<int32_t>(N)) return false;
    const TreeItem& item = items[static_cast<size_t>(ID)];
    if (item.zodiac12 > 0) return d.ZodiacLv[12] >= item.zodiac12;
    return d.YabouLv[0] >= item.yabou0;
}

int32_t LevelAt(const Int32Array& levels, int32_t ID) {
    return ID >= 0 && static_cast<size_t>(ID) < levels.size() ? levels[static_cast<size_t>(ID)] : 0;
}

// The row's level and price: "Max" in green when there is nothing to buy, red above what is
// held, white otherwise.
void WriteRow(TreeRow& row, int32_t level, double price, double held, std::string_view sprite, const Help& help) {
    row.Lv.assign("Lv").append(std::to_string(level));
    if (price <= 0) {
        row.Cost.assign("Max");
        row.CostColor = UI::Green;
        return;
    }
    row.Cost.assign(sprite).append(help.ShowNum(price));
    row.CostColor = price > held ? UI::Red : UI::White;
}

constexpr std::string_view kYabouSprite = "<sprite index=0>";
constexpr std::string_view kLeaderSprite = "<sprite name=Leader>";

}  // namespace

std::string_view Tactics::YabouName(int32_t ID) { return NameIn(kYabouItems, ID); }
std::string_view Tactics::RoadName(int32_t ID) { return NameIn(kRoadItems, ID); }
std::string_view Tactics::LeaderName(int32_t ID) { return NameIn(kLeaderItems, ID); }

bool Tactics::YabouListed(int32_t ID) const { return ListedIn(kYabouItems, ID, gameData); }
bool Tactics::RoadListed(int32_t ID) const { return ListedIn(kRoadItems, ID, gameData); }
bool Tactics::LeaderListed(int32_t ID) const { return ListedIn(kLeaderItems, ID, gameData); }

void Tactics::BuildAllYabouList() {
    auto build = [](TreeRow& row, std::string_view name) {
        row = TreeRow{};
        row.名字 = name;
    };
    for (int32_t id = 0; id <= YabouMax; ++id) build(trees.yabou[static_cast<size_t>(id)], YabouName(id));
    for (int32_t id = 0; id <= RoadNumMax; ++id) build(trees.road[static_cast<size_t>(id)], RoadName(id));
    for (int32_t id = 0; id <= LeaderNumMax; ++id) build(trees.leader[static_cast<size_t>(id)], LeaderName(id));
}

void Tactics::MenuSelect(int32_t ID) {
    // One page of the tactics screen at a time: the treasure list and the ad page, which other
    // managers show, follow the page in the refresh pass.
    screenRefresh.Mark(ScreenRefresh::TacticsPage);
    switch (ID) {
        case 1:
            tactics.page = 1;
            ShowTacticsInf();
            break;
        case 2:
            tactics.page = 2;
            ShowAllYabouList();
            break;
        case 4:
            tactics.page = 4;
            ShowAutoSetMenu();
            break;
        case 5: tactics.page = 5; break;
        case 6: tactics.page = 6; break;
        default: tactics.page = 0; break;
    }
}

void Tactics::YabouMenuSelect(int32_t ID) {
    if (ID < 1 || ID > 3) return;
    trees.tab = ID;
    ShowVisibleTreeList();
}

bool Tactics::YabouListOnScreen() const {
    const int page = mainScreen.openPage;
    return (page == 5 && trees.tab == 1) || (page == 2 && tactics.page == 2);
}
bool Tactics::LeaderListOnScreen() const { return mainScreen.openPage == 5 && trees.tab == 2; }
bool Tactics::RoadListOnScreen() const { return mainScreen.openPage == 5 && trees.tab == 3; }

void Tactics::ShowYabouHeader() {
    trees.YabouTxt.assign("野望<sprite name=Yabou> ").append(help.ShowNum(gameData.Yabou));
    trees.RoadTxt = trees.YabouTxt;
}

void Tactics::ShowLeaderHeader(bool withGain) {
    const MainStats& main = mainStats;
    trees.LeaderTxt.assign("领导力<sprite name=Leader> ")
        .append(PlainNumber(gameData.Leader))
        .append(" / ")
        .append(help.ShowNum(main.LeaderMax));
    if (withGain) trees.LeaderTxt.append(" | +").append(PlainNumber(main.LeaderGrow));
}

void Tactics::ShowAllYabouList() {
    ShowYabouHeader();
    for (int32_t id = 0; id <= YabouMax; ++id)
        if (trees.yabou[static_cast<size_t>(id)].visible || YabouListed(id)) ShowOneYabouList(id);
}

void Tactics::ShowAllRoadList() {
    ShowYabouHeader();
    for (int32_t id = 0; id <= RoadNumMax; ++id)
        if (trees.road[static_cast<size_t>(id)].visible || RoadListed(id)) ShowOneRoadList(id);
}

void Tactics::ShowAllLeaderList() {
    ShowLeaderHeader(true);
    for (int32_t id = 0; id <= LeaderNumMax; ++id)
        if (trees.leader[static_cast<size_t>(id)].visible || LeaderListed(id)) ShowOneLeaderList(id);
}

void Tactics::ShowOneYabouList(int32_t ID) {
    if (ID < 0 || ID > YabouMax) return;
    TreeRow& row = trees.yabou[static_cast<size_t>(ID)];
    row.visible = true;
    if (!YabouListOnScreen()) return;
    const GameData& d = gameData;
    WriteRow(row, LevelAt(d.YabouLv, ID), YabouLvUpCost(ID), d.Yabou, kYabouSprite, help);
}

void Tactics::ShowOneRoadList(int32_t ID) {
    if (ID < 0 || ID > RoadNumMax) return;
    TreeRow& row = trees.road[static_cast<size_t>(ID)];
    row.visible = true;
    if (!RoadListOnScreen()) return;
    const GameData& d = gameData;
    WriteRow(row, LevelAt(d.RoadLv, ID), RoadLvUpCost(ID), d.Yabou, kYabouSprite, help);
}

void Tactics::ShowOneLeaderList(int32_t ID) {
    if (ID < 0 || ID > LeaderNumMax) return;
    TreeRow& row = trees.leader[static_cast<size_t>(ID)];
    row.visible = true;
    if (!LeaderListOnScreen()) return;
    const GameData& d = gameData;
    WriteRow(row, LevelAt(d.LeaderLv, ID), LeaderLvUpCost(ID), d.Leader, kLeaderSprite, help);
}

void Tactics::ShowVisibleTreeList() {
    if (mainScreen.openPage != 5) return;
    switch (trees.tab) {
        case 1: ShowAllYabouList(); break;
        case 2: ShowAllLeaderList(); break;
        case 3: ShowAllRoadList(); break;
        default: break;
    }
}

void Tactics::ShowTacticsPage() {
    switch (tactics.page) {
        case 1: ShowTacticsInf(); break;
        case 2: ShowAllYabouList(); break;
        default: break;
    }
}

}  // namespace tq
