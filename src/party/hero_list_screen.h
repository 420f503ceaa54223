#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the hero page's list shows; HeroData writes it, the front end draws it.
struct HeroListScreen {
    // One row per hero (index = hero ID 1..40, entry 0 unused), built hidden at scene start. The
    // row's picture is the hero picture of its ID.
    struct Row {
        bool visible = false;
        std::string 职业名;            // the job name (HeroJob)
        std::string Pos;               // row class, magic or physical, armour: "前排\n物理布甲"
        std::string Lv;                // "Lv12", "+3" appended while there are extra levels
        std::string Cost;              // the price of the next level, or "Max"
        Color CostColor = UI::Black;   // UI::DeepGreen at "Max", UI::DeepRed above the Exp held
        std::string ATK;               // "ATK …\nMHP …" of the hero's fighter; empty on the bench
        bool AutoButton = false;       // shown once the hero's skill "升级费用" has a level
        bool AutoOn = false;           // the auto-on picture, else the auto-off one
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("职业名", 职业名); v("Pos", Pos); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor); v("ATK", ATK); v("AutoButton", AutoButton); v("AutoOn", AutoOn);
        }
    };

    // The page's tabs (MenuSelect): 0 the party, 1 the bench, 2 the formation editor.
    int32_t tab = 0;
    // Which heroes the list shows: 0 those standing in battle areas 1..8, 1 the others. Kept
    // while the formation editor is open, so the list comes back in the same view.
    int32_t ListMode = 0;
    std::array<Row, 41> rows{};

    template <class V>
    void VisitFields(V&& v) const {
        v("tab", tab); v("ListMode", ListMode); v("rows", rows);
    }
};

}  // namespace tq
