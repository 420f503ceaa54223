// The artifact page's lists: rows built at scene start, listed as their conditions are met, the
// tabs, the special sub-lists and the kind drop-down.
#include "core/help.h"
#include "core/main_screen.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

// Keeps two separate things about artifact rows: whether a row is listed, and the texts it shows.
// BuildAllArtifactsList resets the rows first, then ShowAllArtifactsList applies the listing rules
// and fills in level and price for listed rows on the tab in view. Changing tab or sub-list runs
// that pass again, and this is how rows skipped while out of view get their texts.
bool ValidID(int32_t ID) { return ID >= 0 && ID < kArtifactCount; }

}  // namespace

// Resetting a row also clears its visible flag, so nothing is listed until ShowAllArtifactsList or
// a single-row refresh runs afterwards.
void Tactics::BuildAllArtifactsList() {
    for (int32_t id = 0; id < kArtifactCount; ++id) {
        ArtifactScreen::Row& row = artifactScreen.rows[static_cast<size_t>(id)];
        const NameTag name = ArtifactsName(id);
        row = {};
        row.名字 = std::string(name.name);
        row.SearchTxt = std::string(name.tag);
        row.tab = ArtifactTab(id);
    }
    for (int32_t type = 1; type <= kSpecialSets; ++type)
        for (int32_t id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id) {
            // Special returns nullptr for an item without a row, but the loops stay within the
            // same kSpecialRows bounds it checks, so the result can be dereferenced here.
            ArtifactScreen::Row& row = *artifactScreen.Special(id, type);
            row = {};
            row.名字 = std::string(ArtifactsSPName(id, type).name);
            row.tab = kSpecialTab;
        }
}

bool Tactics::ArtifactPageOpen() const { return mainScreen.openPage == 3; }

// An open drop-down or stock list counts as covering the rows, even with the artifact page open.
bool Tactics::ArtifactRowsOnScreen() const {
    return ArtifactPageOpen() && !artifactScreen.dropDownOpen && !artifactScreen.stoneListOpen;
}

bool Tactics::ArtifactRowOnScreen(int32_t ID) const {
    if (!ValidID(ID)) return false;
    const ArtifactScreen::Row& row = artifactScreen.rows[static_cast<size_t>(ID)];
    return row.visible && row.tab == artifactScreen.tab && ArtifactRowsOnScreen();
}

// The null test also covers an ID or type outside the sets, so callers need not check first.
bool Tactics::ArtifactSPRowOnScreen(int32_t ID, int32_t type) const {
    const ArtifactScreen::Row* row = artifactScreen.Special(ID, type);
    return row && row->visible && artifactScreen.tab == kSpecialTab && artifactScreen.subList == type &&
           ArtifactRowsOnScreen();
}

void Tactics::ArtifactsMenuSelect(int32_t ID) {
    if (ID < 1 || ID > kArtifactTabs) return;
    artifactScreen.tab = ID;
    artifactScreen.dropDownOpen = false;
    ShowAllArtifactsList();
}

void Tactics::ArtifactsSPMenuSelect(int32_t ID) {
    if (ID < 1 || ID > kSpecialSets) return;
    artifactScreen.subList = ID;
    ShowAllArtifactsList();
}

void Tactics::神器种类下拉菜单() { artifactScreen.dropDownOpen = !artifactScreen.dropDownOpen; }

// Flags are only switched on here, so a row or tab stays listed even if its gate would no longer
// open. This part runs with the page closed too; the texts wait until the page is open.
void Tactics::ShowAllArtifactsList() {
    ShowTomeStone();
    const GameData& d = gameData;
    ArtifactScreen& s = artifactScreen;
    for (const ListingRule& rule : ListingRules()) {
        if (!ListingGateOpen(d, rule.gate, rule.atLeast)) continue;
        for (int32_t id = rule.first; id <= rule.last; ++id) {
            // The row pointer is used unchecked, so each special rule must stay inside its set's
            // kSpecialRows. The last Ptolemy rule, items 10..11, just fits the 12 rows.
            ArtifactScreen::Row* row = rule.type == 0 ? &s.rows[static_cast<size_t>(id)] : s.Special(id, rule.type);
            row->visible = true;
        }
        if (rule.opensTab > 0) s.tabVisible[static_cast<size_t>(rule.opensTab)] = true;
        if (rule.opensSubList > 0) s.subListVisible[static_cast<size_t>(rule.opensSubList)] = true;
    }
    // Tab 7 is opened by the rule for artifacts 80..88, at BossMaxLvHard 150.
    s.tabsInDropDown = s.tabVisible[7];
    ShowExchangeGroups();
    if (!ArtifactPageOpen()) return;
    if (s.tab == kSpecialTab) {
        const int32_t type = s.subList;
        for (int32_t id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id)
            if (s.Special(id, type)->visible) ShowArtifactsSP(id, type);
        return;
    }
    for (int32_t id = 0; id < kArtifactCount; ++id) {
        const ArtifactScreen::Row& row = s.rows[static_cast<size_t>(id)];
        if (row.visible && row.tab == s.tab) ShowOneArtifactsList(id);
    }
}

// An amount of 0 means there is no next price and shows as "Max". Otherwise the cost turns red
// only when it exceeds what is held: a price of 30 with 30 held stays white.
void Tactics::RefreshRow(ArtifactScreen::Row& row, CurrencyPrice price, int32_t level) {
    row.Lv = "Lv" + std::to_string(level);
    if (price.amount == 0) {
        row.Cost = "Max";
        row.CostColor = UI::Green;
        return;
    }
    row.Cost = currency::PriceText(help, price);
    row.CostColor = static_cast<double>(price.amount) > currency::Held(gameData, price.code) ? UI::Red : UI::White;
}

void Tactics::ShowOneArtifactsList(int32_t ID) {
    if (!ValidID(ID)) return;
    ArtifactScreen::Row& row = artifactScreen.rows[static_cast<size_t>(ID)];
    row.visible = true;
    if (!ArtifactPageOpen() || artifactScreen.tab != row.tab) return;
    RefreshRow(row, ArtifactsLvUpCost(ID), gameData.ArtifactsLv[static_cast<size_t>(ID)]);
}

void Tactics::ShowArtifactsSP(int32_t ID, int32_t type) {
    ArtifactScreen::Row* row = artifactScreen.Special(ID, type);
    if (!row) return;
    row->visible = true;
    if (!ArtifactPageOpen() || artifactScreen.tab != kSpecialTab || artifactScreen.subList != type) return;
    RefreshRow(*row, ArtifactsSPLvUpCost(ID, type), SpecialLevels(gameData, type)[static_cast<size_t>(ID)]);
}

}  // namespace tq
