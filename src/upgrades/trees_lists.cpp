// The three tree lists: their rows, when an item is listed, the tabs of the prestige page and of
// the tactics page, and the refresh of what is on screen.
#include <string>
#include <tuple>

#include "core/help.h"
#include "core/main_screen.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/plain_number.h"
#include "upgrades/tactics.h"
#include "upgrades/tree_items.h"
#include "upgrades/tree_parts.h"

namespace tq {

namespace {

// An ID outside the table gives a placeholder name instead of reading past the array.
template <size_t N>
std::string_view NameIn(const std::array<TreeItem, N>& items, int32_t ID) {
    if (ID < 0 || ID >= static_cast<int32_t>(N)) return "未定义";
    return items[static_cast<size_t>(ID)].name;
}

// A positive zodiac12 replaces the Ambition condition rather than adding to it: for such an item
// yabou0 is not looked at.
template <size_t N>
bool ListedIn(const std::array<TreeItem, N>& items, int32_t ID, const GameData& d) {
    if (ID < 0 || ID >= static_cast<int32_t>(N)) return false;
    const TreeItem& item = items[static_cast<size_t>(ID)];
    if (item.zodiac12 > 0) return d.ZodiacLv[12] >= item.zodiac12;
    return d.YabouLv[0] >= item.yabou0;
}

// An ID outside the array counts as level 0.
int32_t LevelAt(const Int32Array& levels, int32_t ID) {
    return ID >= 0 && static_cast<size_t>(ID) < levels.size() ? levels[static_cast<size_t>(ID)] : 0;
}

// The row's level and price: "Max" in green when there is nothing to buy, red above what is
// held, white otherwise.
void WriteRow(TreeRow& row, int32_t level, double price, double held, std::string_view sprite, const Help& help) {
    row.Lv.assign("Lv").append(std::to_string(level));
    // BandPrice returns 0 for a shut gate as well as past the last band, so a row priced from it
    // reads "Max" in both cases. The return keeps the price colours below from overwriting the
    // green.
    if (price <= 0) {
        row.Cost.assign("Max");
        row.CostColor = UI::Green;
        return;
    }
    row.Cost.assign(sprite).append(help.ShowNum(price));
    // A price equal to the currency held stays white: with 100 held, 100 is white and 101 is red.
    row.CostColor = price > held ? UI::Red : UI::White;
}

constexpr std::string_view kYabouSprite = "<sprite index=0>";
constexpr std::string_view kLeaderSprite = "<sprite name=Leader>";

}  // namespace

// These names also form the help topic keys, so the row title and its topic come from the same
// table.
std::string_view Tactics::YabouName(int32_t ID) { return NameIn(kYabouItems, ID); }
std::string_view Tactics::RoadName(int32_t ID) { return NameIn(kRoadItems, ID); }
std::string_view Tactics::LeaderName(int32_t ID) { return NameIn(kLeaderItems, ID); }

bool Tactics::YabouListed(int32_t ID) const { return ListedIn(kYabouItems, ID, gameData); }
bool Tactics::RoadListed(int32_t ID) const { return ListedIn(kRoadItems, ID, gameData); }
bool Tactics::LeaderListed(int32_t ID) const { return ListedIn(kLeaderItems, ID, gameData); }

// Resets each row completely, including its visible flag, so a row that was already listed stays
// hidden until a list pass shows it again. The Max constants are last indexes, hence <=.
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
    // The page is stored before its content is written. For page 2 the order matters:
    // YabouListOnScreen tests tactics.page == 2, and with the old page still set the rows could be
    // made visible without getting their level and price.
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
        // An ID without a page of its own closes them all by selecting page 0.
        default: tactics.page = 0; break;
    }
}

// The tab is set first because the refresh picks its list from it. An ID outside 1..3 keeps the
// current tab.
void Tactics::YabouMenuSelect(int32_t ID) {
    if (ID < 1 || ID > 3) return;
    trees.tab = ID;
    ShowVisibleTreeList();
}

// The Ambition list has two homes: tab 1 of the prestige page (openPage 5) and page 2 of the
// tactics screen (openPage 2). The other two lists appear on the prestige page alone.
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

// The gain is appended on request; ShowAllTreeList asks for it when it draws the whole list.
void Tactics::ShowLeaderHeader(bool withGain) {
    const MainStats& main = mainStats;
    trees.LeaderTxt.assign("领导力<sprite name=Leader> ")
        .append(PlainNumber(gameData.Leader))
        .append(" / ")
        .append(help.ShowNum(main.LeaderMax));
    if (withGain) trees.LeaderTxt.append(" | +").append(PlainNumber(main.LeaderGrow));
}

// The returned Tree holds a span and references into trees and gameData, not copies, so levels and
// currency read through it are current. The callers here build one per call and do not keep it.
// The static_assert ties YabouMax to the row array, which keeps the loops over 0..YabouMax in
// range.
Tactics::Tree Tactics::YabouTree() {
    static_assert(std::tuple_size_v<decltype(trees.yabou)> == YabouMax + 1);
    GameData& d = gameData;
    return {trees.yabou, d.YabouLv, d.Yabou, &Tactics::YabouLvUpCost, &Tactics::YabouListed,
            &Tactics::YabouListOnScreen, kYabouSprite};
}

Tactics::Tree Tactics::RoadTree() {
    static_assert(std::tuple_size_v<decltype(trees.road)> == RoadNumMax + 1);
    GameData& d = gameData;
    // The Road is paid in Ambition and shares its header.
    return {trees.road, d.RoadLv, d.Yabou, &Tactics::RoadLvUpCost, &Tactics::RoadListed,
            &Tactics::RoadListOnScreen, kYabouSprite};
}

// Same shape as the other two trees, but paid from Leader; the final true selects the Leadership
// header.
Tactics::Tree Tactics::LeaderTree() {
    static_assert(std::tuple_size_v<decltype(trees.leader)> == LeaderNumMax + 1);
    GameData& d = gameData;
    return {trees.leader, d.LeaderLv, d.Leader, &Tactics::LeaderLvUpCost, &Tactics::LeaderListed,
            &Tactics::LeaderListOnScreen, kLeaderSprite, true};
}

void Tactics::ShowAllTreeList(const Tree& tree) {
    if (tree.leaderHeader)
        ShowLeaderHeader(true);
    else
        ShowYabouHeader();
    // A row that is already visible is refreshed without asking its listing condition again, so it
    // stays even if the condition no longer holds.
    for (int32_t id = 0; tree.Holds(id); ++id)
        if (tree.rows[static_cast<size_t>(id)].visible || (this->*tree.listed)(id)) ShowOneTreeList(tree, id);
}

// Makes the row visible before the on-screen test, so an item can be unlocked while its list is
// closed; its level and price are then written when the list is next drawn. The listing condition
// is not tested here: calling this for an unlisted item reveals it.
void Tactics::ShowOneTreeList(const Tree& tree, int32_t ID) {
    if (!tree.Holds(ID)) return;
    TreeRow& row = tree.rows[static_cast<size_t>(ID)];
    row.visible = true;
    if (!(this->*tree.onScreen)()) return;
    WriteRow(row, LevelAt(tree.levels, ID), (this->*tree.price)(ID), tree.currency, tree.sprite, help);
}

void Tactics::ShowAllYabouList() { ShowAllTreeList(YabouTree()); }
void Tactics::ShowAllRoadList() { ShowAllTreeList(RoadTree()); }
void Tactics::ShowAllLeaderList() { ShowAllTreeList(LeaderTree()); }

void Tactics::ShowOneYabouList(int32_t ID) { ShowOneTreeList(YabouTree(), ID); }
void Tactics::ShowOneRoadList(int32_t ID) { ShowOneTreeList(RoadTree(), ID); }
void Tactics::ShowOneLeaderList(int32_t ID) { ShowOneTreeList(LeaderTree(), ID); }

// Does nothing unless the prestige page is open, so a tab chosen elsewhere is remembered and drawn
// later.
void Tactics::ShowVisibleTreeList() {
    if (mainScreen.openPage != 5) return;
    switch (trees.tab) {
        case 1: ShowAllYabouList(); break;
        case 2: ShowAllLeaderList(); break;
        case 3: ShowAllRoadList(); break;
        default: break;
    }
}

// Rewrites the summary or the Ambition list, whichever is open. The automation settings are left
// out: MenuSelect writes them on opening, and their own handlers update them after a change.
void Tactics::ShowTacticsPage() {
    switch (tactics.page) {
        case 1: ShowTacticsInf(); break;
        case 2: ShowAllYabouList(); break;
        default: break;
    }
}

}  // namespace tq
