#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/refusal.h"
#include "core/registry.h"
#include "upgrades/artifact_screen.h"
#include "upgrades/tree_screen.h"

namespace tq {

// The permanent upgrades: the Ambition, Road and Leadership trees, artifacts, tome stones.
class Tactics {
public:
    // What the trees, the artifacts and the tome stones reach: the record, the messages, the
    // statistics half, the counters, the main screen, the refresh marks, the roster, the battle
    // and the treasures (the boxes' weights of the belief treasures).
    Tactics(GameData& gameData, Help& help, MainStats& mainStats, MainCounters& mainCounters,
            MainScreen& mainScreen, ScreenRefresh& screenRefresh, HeroData& heroData, War& war,
            Treasure& treasure)
        : gameData(gameData),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          screenRefresh(screenRefresh),
          heroData(heroData),
          war(war),
          treasure(treasure) {}
    GameData& gameData;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    MainScreen& mainScreen;
    ScreenRefresh& screenRefresh;
    HeroData& heroData;
    War& war;
    Treasure& treasure;

    // Price of the next level of Ambition item ID (0..27, in Yabou), Road item ID (0..18, in
    // Yabou) and Leadership item ID (0..20, in Leader); 0: nothing to buy (tree_prices.h).
    double YabouLvUpCost(int32_t ID) const;
    double RoadLvUpCost(int32_t ID) const;
    double LeaderLvUpCost(int32_t ID) const;

    // ---- The three trees (trees_*.cpp).

    // Highest item IDs of the trees.
    static constexpr int32_t YabouMax = 27;
    static constexpr int32_t LeaderNumMax = 20;
    static constexpr int32_t RoadNumMax = 18;

    // Item names; "未定义" outside the trees.
    static std::string_view YabouName(int32_t ID);
    static std::string_view RoadName(int32_t ID);
    static std::string_view LeaderName(int32_t ID);
    // Whether the item's listing condition holds now (a listed row is never hidden again).
    bool YabouListed(int32_t ID) const;
    bool RoadListed(int32_t ID) const;
    bool LeaderListed(int32_t ID) const;

    // At scene start: the hidden rows of the three trees, named after their items.
    void BuildAllYabouList();
    // The item help texts (a row's tap opens its item's topic).
    void RegisterHelpTopics();

    // The tactics page's tabs: 1 the summary, 2 the Ambition list, 4 the automation settings,
    // 5 the treasure list, 6 the ad page; the others are hidden first.
    void MenuSelect(int32_t ID);
    // The prestige page's tabs: 1 Ambition, 2 Leadership, 3 Road.
    void YabouMenuSelect(int32_t ID);
    // Whether a tree's list is on screen now (the prestige page on its tab, or the Ambition list
    // of the tactics page).
    bool YabouListOnScreen() const;
    bool LeaderListOnScreen() const;
    bool RoadListOnScreen() const;

    void ShowAllYabouList();
    void ShowAllLeaderList();
    void ShowAllRoadList();
    void ShowOneYabouList(int32_t ID);
    void ShowOneRoadList(int32_t ID);
    void ShowOneLeaderList(int32_t ID);
    // The display refresh of every tick: the open tree list, or the tactics page's summary.
    void ShowVisibleTreeList();
    void ShowTacticsPage();

    // Purchases (a row's level button: a click or one repeat of its press-and-hold), refused
    // when the level has no price or the currency held does not pay it (the Check functions).
    Refusal YabouLvUp(int32_t ID);
    Refusal RoadLvUp(int32_t ID);
    Refusal LeaderLvUp(int32_t ID);
    Refusal YabouLvUpCheck(int32_t ID) const;
    Refusal RoadLvUpCheck(int32_t ID) const;
    Refusal LeaderLvUpCheck(int32_t ID) const;

    // The automation settings.
    void ShowAutoSetMenu();
    // After input ID was edited (1 ExpAutoKeep, 2 HeroAutoMaxCost, 3 SkillAutoMaxCost) with the
    // text typed; then the menu is redrawn.
    void AutoSetChange(int32_t ID, const std::string& text);
    void HideMaxSkillChange();
    void RareSelectChange();

    // The summary page and the enemy information popup.
    void ShowTacticsInf();
    void ShowBossInf();

    TreeScreen trees;
    TacticsScreen tactics;

    // ---- Artifacts, special artifacts and tome stones (artifacts_*.cpp, tome_stones.cpp).

    ArtifactScreen artifactScreen;

    // Price of the next level of ordinary artifact ID (0..118), and of special artifact ID of set
    // SPType (1 star weapons, 2 zodiac, 3 Ptolemy); amount 0: nothing to buy.
    CurrencyPrice ArtifactsLvUpCost(int32_t ID) const;
    CurrencyPrice ArtifactsSPLvUpCost(int32_t ID, int32_t SPType) const;
    // A row's level-up button (ordinary rows: its click and each repeat of its press-and-hold;
    // special rows: its click). Pays in the row's currency when enough is held, else nothing.
    Refusal ArtifactsLvUp(int32_t ID);
    Refusal ArtifactsSPLvUp(int32_t ID, int32_t SPType);
    Refusal ArtifactsLvUpCheck(int32_t ID) const;
    Refusal ArtifactsSPLvUpCheck(int32_t ID, int32_t SPType) const;
    static NameTag ArtifactsName(int32_t ID) { return ArtifactNameOf(ID); }
    static NameTag ArtifactsSPName(int32_t ID, int32_t Type) { return {ArtifactSPNameOf(ID, Type), ""}; }

    // The screen: tab ID (1..8, closing the drop-down), special sub-list ID (1..3), the kind
    // drop-down's toggle.
    void ArtifactsMenuSelect(int32_t ID);
    void ArtifactsSPMenuSelect(int32_t ID);
    void 神器种类下拉菜单();
    // The tome-stone header first, then the rows, tabs, sub-lists and exchange groups whose
    // conditions hold, and the texts of the rows on screen. Every tick while the page is open.
    void ShowAllArtifactsList();
    void ShowOneArtifactsList(int32_t ID);
    void ShowArtifactsSP(int32_t ID, int32_t type);
    // The rows, built hidden once when the scene starts.
    void BuildAllArtifactsList();
    // The artifact page is open (page 3).
    bool ArtifactPageOpen() const;
    // The list's rows can be pressed: the page is open and neither the drop-down nor the stock
    // list covers them. Row ID / special row (ID, type) is on the tab (and sub-list) shown.
    bool ArtifactRowsOnScreen() const;
    bool ArtifactRowOnScreen(int32_t ID) const;
    bool ArtifactSPRowOnScreen(int32_t ID, int32_t type) const;
    // One help topic per artifact row, under the artifact's name.
    void RegisterArtifactHelpTopics();

    // The tome-stone header and, while open, the stock list.
    void ShowTomeStone();
    // Opens (and refreshes) or closes the stock list.
    void StoneListMenuOpen();
    // 100 x Times stones of kind Type for Times stones of kind Type + 1, when that many are held.
    Refusal TomeStoneChange(int32_t Type, int32_t Times);
    Refusal TomeStoneChangeCheck(int32_t Type, int32_t Times) const;
    // The stock list can be pressed: open and not under the kind drop-down.
    bool StoneListOnScreen() const;

private:
    // The Leadership header; with the gain per tick when `withGain`.
    void ShowLeaderHeader(bool withGain);
    void ShowYabouHeader();
    // One of the three trees as its purchase and its lists read it (upgrades/tree_parts.h).
    struct Tree;
    Tree YabouTree();
    Tree RoadTree();
    Tree LeaderTree();
    // The jobs every tree shares: one level bought (true when paid), the whole list, one row.
    void TreeLvUp(const Tree& tree, int32_t ID);
    void ShowAllTreeList(const Tree& tree);
    void ShowOneTreeList(const Tree& tree, int32_t ID);
    void RefreshRow(ArtifactScreen::Row& row, CurrencyPrice price, int32_t level);
    void ShowStockList();
    // The exchange groups of kinds 1..4, shown from their YabouLv[0] on (with the list refresh).
    void ShowExchangeGroups();
    bool artifactTopicsRegistered_ = false;
};

}  // namespace tq
