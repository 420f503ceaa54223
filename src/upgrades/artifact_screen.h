#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"
#include "upgrades/artifact_catalogue.h"

namespace tq {

// What the artifact page shows; Tactics writes it, the front end draws it.
struct ArtifactScreen {
    // One row per artifact, built at scene start under its tab and listed once its condition
    // holds; only the rows on the tab on screen get their texts.
    struct Row {
        bool visible = false;
        int32_t tab = 0;
        std::string 名字;
        std::string SearchTxt;        // the catalogue's tag, kept for searching
        std::string Lv;               // "Lv3"
        std::string Cost;             // the price with its currency's sprite, or "Max"
        Color CostColor = UI::White;  // UI::Green at "Max", UI::Red above what is held
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("tab", tab); v("名字", 名字); v("SearchTxt", SearchTxt); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor);
        }
    };
    // One line of the stock list.
    struct StockEntry {
        bool visible = false;
        std::string text;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("text", text);
        }
    };

    int32_t tab = 1;      // the tab shown (ArtifactsMenuSelect), 1..8
    int32_t subList = 1;  // the special sub-list shown on tab 5 (ArtifactsSPMenuSelect), 1..3
    // Tabs 1..8 and sub-lists 1..3 once listed (entry 0 unused).
    std::array<bool, kArtifactTabs + 1> tabVisible{false, true};
    std::array<bool, kSpecialSets + 1> subListVisible{};
    // From tab 7 on the tabs no longer fit the bar: it shows the kind drop-down instead, which
    // lists them (神器种类下拉菜单 opens and closes it).
    bool tabsInDropDown = false;
    bool dropDownOpen = false;

    // The tome-stone header: the kinds that matter at this stage, with their amounts.
    std::string TomeStoneTxt;
    // The stock list (StoneListMenuOpen): Ambition and the seven kinds (entries 0..7), the two
    // rare items (rareItems[1], [2]); and the exchange groups of kinds 1..4 (entry 0 unused).
    bool stoneListOpen = false;
    std::array<StockEntry, 8> stones{};
    std::array<StockEntry, 3> rareItems{};
    std::array<bool, 5> exchangeVisible{};

    std::array<Row, kArtifactCount> rows{};
    // The special rows by set: star weapons, zodiac, Ptolemy.
    std::array<Row, 18> ursaMajor{};
    std::array<Row, 13> zodiac{};
    std::array<Row, 12> ptolemy{};

    // The row of special item ID of set `type` (1..3), or nullptr when it has none.
    Row* Special(int32_t ID, int32_t type) { return SpecialOf(*this, ID, type); }
    const Row* Special(int32_t ID, int32_t type) const { return SpecialOf(*this, ID, type); }

    template <class V>
    void VisitFields(V&& v) const {
        v("tab", tab); v("subList", subList); v("tabVisible", tabVisible); v("subListVisible", subListVisible); v("tabsInDropDown", tabsInDropDown); v("dropDownOpen", dropDownOpen);
        v("TomeStoneTxt", TomeStoneTxt); v("stoneListOpen", stoneListOpen); v("stones", stones); v("rareItems", rareItems); v("exchangeVisible", exchangeVisible);
        v("rows", rows); v("ursaMajor", ursaMajor); v("zodiac", zodiac); v("ptolemy", ptolemy);
    }

private:
    template <class Screen>
    static auto SpecialOf(Screen& s, int32_t ID, int32_t type) -> decltype(&s.ursaMajor[0]) {
        if (!SpecialRowExists(ID, type)) return nullptr;
        const auto at = static_cast<size_t>(ID);
        return type == 1 ? &s.ursaMajor[at] : type == 2 ? &s.zodiac[at] : &s.ptolemy[at];
    }
};

}  // namespace tq
