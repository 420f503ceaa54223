#pragma once
#include <cstdint>

#include "core/registry.h"
#include "upgrades/artifact_screen.h"
#include "upgrades/currency.h"

namespace tq {

// The permanent upgrades: the Ambition, Road and Leadership trees, artifacts, tome stones.
class Tactics {
public:
    explicit Tactics(UI& ui) : ui(ui) {}
    UI& ui;

    // Price of the next level of Ambition item ID (0..27, in Yabou), Road item ID (0..18, in
    // Yabou) and Leadership item ID (0..20, in Leader); 0: nothing to buy (tree_prices.h).
    double YabouLvUpCost(int32_t ID) const;
    double RoadLvUpCost(int32_t ID) const;
    double LeaderLvUpCost(int32_t ID) const;

    // ---- Artifacts, special artifacts and tome stones (artifacts_*.cpp, tome_stones.cpp).

    ArtifactScreen artifactScreen;

    // Price of the next level of ordinary artifact ID (0..118), and of special artifact ID of set
    // SPType (1 star weapons, 2 zodiac, 3 Ptolemy); amount 0: nothing to buy.
    CurrencyPrice ArtifactsLvUpCost(int32_t ID) const;
    CurrencyPrice ArtifactsSPLvUpCost(int32_t ID, int32_t SPType) const;
    // A row's level-up button (ordinary rows: its click and each repeat of its press-and-hold;
    // special rows: its click). Pays in the row's currency when enough is held, else nothing.
    void ArtifactsLvUp(int32_t ID);
    void ArtifactsSPLvUp(int32_t ID, int32_t SPType);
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
    void TomeStoneChange(int32_t Type, int32_t Times);
    // The stock list can be pressed: open and not under the kind drop-down.
    bool StoneListOnScreen() const;

private:
    void RefreshRow(ArtifactScreen::Row& row, CurrencyPrice price, int32_t level);
    void ShowStockList();
    // The exchange groups of kinds 1..4, shown from their YabouLv[0] on (with the list refresh).
    void ShowExchangeGroups();
    bool artifactTopicsRegistered_ = false;
};

}  // namespace tq
