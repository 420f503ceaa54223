#pragma once
#include <array>
#include <string>

namespace tq {

// What the main screen shows from the clock manager; the front end draws it every frame.
struct MainScreen {
    bool 开始界面Visible = true;  // the title screen; while it is shown the clock stands still
    std::string ExpTxt;             // "EXP " + amount
    std::string ADBuffTxt;          // "外部资本 " + ticks, empty without the buff
    // Box counters for box types 0 and 2.
    struct BoxCounter {
        bool visible = false;
        std::string count;
    };
    std::array<BoxCounter, 3> boxes{};
    // The six main pages; exactly one is shown.
    int openPage = 0;
    std::array<bool, 6> MainMenu{true, false, false, false, false, false};
    // How many times the open page's list was redrawn (only the open page is touched).
    std::array<int, 6> pageRefreshCount{};
};

}  // namespace tq
