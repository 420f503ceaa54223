#pragma once
// What the prestige page (the Ambition, Leadership and Road lists) and the tactics page (the
// summary and the automation settings) show; Tactics writes them, the front end draws them.
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// One item row of a tree list (UpgradeItems): built hidden at scene start, shown once its
// listing condition holds and never hidden again.
struct TreeRow {
    bool visible = false;
    std::string 名字;
    std::string Lv;                // "Lv" + level
    std::string Cost;              // the price with its currency sprite, or "Max"
    Color CostColor = UI::White;   // UI::Green at "Max", UI::Red above the currency held
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("名字", 名字); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor);
    }
};

// The prestige page: its three tabs (YabouMenuSelect: 1 Ambition, 2 Leadership, 3 Road), each
// list's header and rows.
struct TreeScreen {
    int32_t tab = 1;
    std::string YabouTxt;   // "野望<sprite name=Yabou> " + Yabou
    std::string LeaderTxt;  // "领导力<sprite name=Leader> " + Leader + " / " + cap + " | +" + gain
    std::string RoadTxt;    // the Ambition header's text: the Road items are paid in Ambition
    std::array<TreeRow, 28> yabou{};
    std::array<TreeRow, 21> leader{};
    std::array<TreeRow, 19> road{};
    template <class V>
    void VisitFields(V&& v) const {
        v("tab", tab); v("YabouTxt", YabouTxt); v("LeaderTxt", LeaderTxt); v("RoadTxt", RoadTxt); v("yabou", yabou); v("leader", leader); v("road", road);
    }
};

// The tactics page's automation settings (ShowAutoSetMenu).
struct AutoSetScreen {
    std::string ExpAutoKeep;       // the reserve kept by automatic purchases, as a plain number
    std::string HeroAutoMaxCost;   // the highest price of an automatic hero level; -1: no limit
    bool skillGroup = false;       // while Ambition 自动化 has a level
    std::string SkillAutoMaxCost;
    bool HideMaxSkillOn = false;   // the switch's on picture
    bool team150Visible = false;   // the milestone-150 team choice
    std::string team150;           // "未设置" or "编队" + (team + 1)
    bool team350Visible = false;
    std::string team350;
    bool rareVisible = false;      // the rare-kind choice
    int32_t rarePicture = 2;       // special treasure picture (TreasureImgSp) of RareSelect
    template <class V>
    void VisitFields(V&& v) const {
        v("ExpAutoKeep", ExpAutoKeep); v("HeroAutoMaxCost", HeroAutoMaxCost); v("skillGroup", skillGroup); v("SkillAutoMaxCost", SkillAutoMaxCost); v("HideMaxSkillOn", HideMaxSkillOn); v("team150Visible", team150Visible); v("team150", team150); v("team350Visible", team350Visible); v("team350", team350); v("rareVisible", rareVisible); v("rarePicture", rarePicture);
    }
};

// The tactics page: which of its pages is open (MenuSelect: 1 the summary, 4 the automation
// settings; 5 the treasure list and 6 the ad page belong to their managers) and the summary.
struct TacticsScreen {
    int32_t page = 1;
    std::string TacticsInfTxt;
    AutoSetScreen autoSet;
    template <class V>
    void VisitFields(V&& v) const {
        v("page", page); v("TacticsInfTxt", TacticsInfTxt); v("autoSet", autoSet);
    }
};

}  // namespace tq
