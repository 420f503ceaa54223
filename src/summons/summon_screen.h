#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "combat/summon_actives.h"
#include "core/registry.h"
#include "summons/summon_table.h"

namespace tq {

// What the summon page shows; Summon writes it, the front end draws it.
struct SummonScreen {
    // The page's three menus (MenuSelect): 1 the summon list, 2 the actives, 3 blue magic.
    int32_t menu = 1;
    // The Aether bar above all three (ShowAether).
    std::string AetherTxt;
    float AetherSlider = 0;

    // One entry of the summon list per summon ID 1..31 (index 0 unused); SummonGrid of the design:
    // the entry, its level text and its price text.
    struct Entry {
        bool visible = false;
        std::string 名字;
        std::string 技能;  // the three-line description
        int32_t Img = 1;   // BossImg entry
        std::string Lv;
        std::string Cost;  // "<sprite ...>" + amount, or "Max"
        Color CostColor = UI::White;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("名字", 名字); v("技能", 技能); v("Img", Img); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor);
        }
    };
    std::array<Entry, kSummonCount + 1> SummonGrid{};  // by summon id
    bool 翻页层 = false;  // the page-turn buttons
    // The currencies the listed summons are priced in, with the amounts held (one line).
    std::string 持有Txt;

    // The actives menu: the time-sand button, the six party active skills, the summon actives.
    bool ReStartButton = false;
    struct SkillIcon {
        bool visible = false;
        Color color = kIconGrey;
        std::string text;  // the ticks left running or cooling down; empty otherwise
        Color textColor = UI::Black;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("color", color); v("text", text); v("textColor", textColor);
        }
    };
    std::array<SkillIcon, 6> ActiveSkillIcon{};
    struct SummonIcon {
        bool visible = false;
        std::string 名字;
        int32_t Img = 1;   // BossImg entry of its cut-in
        std::string text;  // "<sprite name=Ae>" + price, or the ticks left + "s" while it runs
        bool G = true;     // the 50% grey overlay: the Aether does not cover the price
        bool autoVisible = false;
        bool autoOn = false;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("名字", 名字); v("Img", Img); v("text", text); v("G", G); v("autoVisible", autoVisible); v("autoOn", autoOn);
        }
    };
    std::array<SummonIcon, kSummonActiveCount> ActiveSummon{};

    // The blue magic menu: the total summon level and one row per entry 0..7 (BlueMagicGrid).
    std::string 召唤总等级Txt;
    struct BlueMagicRow {
        bool visible = false;
        std::string 名字;
        std::string Lv;
        std::string Cost;  // "EXP " + amount, or "Max"
        Color CostColor = UI::White;
        bool AutoButton = false;
        bool AutoOn = false;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("名字", 名字); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor); v("AutoButton", AutoButton); v("AutoOn", AutoOn);
        }
    };
    std::array<BlueMagicRow, 8> BlueMagicGrid{};

    static constexpr Color kIconGrey = {0.5f, 0.5f, 0.5f, 1};

    template <class V>
    void VisitFields(V&& v) const {
        v("menu", menu); v("AetherTxt", AetherTxt); v("AetherSlider", AetherSlider); v("SummonGrid", SummonGrid); v("翻页层", 翻页层); v("持有Txt", 持有Txt); v("ReStartButton", ReStartButton); v("ActiveSkillIcon", ActiveSkillIcon); v("ActiveSummon", ActiveSummon); v("召唤总等级Txt", 召唤总等级Txt); v("BlueMagicGrid", BlueMagicGrid);
    }
};

}  // namespace tq
