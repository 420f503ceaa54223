#pragma once
#include <array>
#include <string>

namespace tq {

// What the main screen shows: the title, the counters, the open page and the menu tabs. The clock
// manager Main owns it and writes most of it; the managers below the clock read the open page and
// write the counters through the registry without knowing Main. The front end draws it every frame.
struct MainScreen {
    bool 开始界面Visible = true;  // the title screen; while it is shown the clock stands still
    std::string ExpTxt;             // "EXP " + amount
    std::string ADBuffTxt;          // "外部资本 " + ticks, empty without the buff
    // Box counters for box types 0 and 2.
    struct BoxCounter {
        bool visible = false;
        std::string count;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("count", count);
        }
    };
    std::array<BoxCounter, 3> boxes{};
    // The six main pages; exactly one is shown.
    int openPage = 0;
    std::array<bool, 6> MainMenu{true, false, false, false, false, false};
    // Menu tabs and buttons that the progress unlocks; shown once, never hidden again (except
    // the hero sub-tab Menu1_0).
    struct SysMenu {
        bool Menu5 = false, Menu3 = false, Menu2_3 = false, Menu2_4 = false, Menu1_0 = false,
             Menu4 = false, teamButtons = false, Menu5_3 = false, Menu4_3 = false;
        template <class V>
        void VisitFields(V&& v) const {
            v("Menu5", Menu5); v("Menu3", Menu3); v("Menu2_3", Menu2_3); v("Menu2_4", Menu2_4); v("Menu1_0", Menu1_0); v("Menu4", Menu4); v("teamButtons", teamButtons); v("Menu5_3", Menu5_3); v("Menu4_3", Menu4_3);
        }
    } sysMenu;
    // Which page tabs the progress shows: the first three always, the others once unlocked.
    bool TabVisible(int page) const {
        switch (page) {
            case 3: return sysMenu.Menu3;
            case 4: return sysMenu.Menu4;
            case 5: return sysMenu.Menu5;
            default: return page >= 0 && page < static_cast<int>(MainMenu.size());
        }
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("开始界面Visible", 开始界面Visible); v("ExpTxt", ExpTxt); v("ADBuffTxt", ADBuffTxt); v("boxes", boxes); v("openPage", openPage); v("MainMenu", MainMenu); v("sysMenu", sysMenu);
    }
};

}  // namespace tq
