#pragma once
#include <string>

#include "core/registry.h"

namespace tq {

// The ad buff menus and the ad page as ADbuff writes them.
struct ADbuffScreen {
    bool ADStart = false;      // the ad service is started (the player agreed)
    bool ADAllowMenu = false;  // the consent menu
    bool ADMenu = false;       // the ad menu ...
    Vec2 ADMenuIn{0, 0};       // ... and its inner panel's offset from its place
    bool ADOKButton = false;   // the watch button
    std::string ADTitle;
    std::string ADInf;
    std::string ADUseTimesTxt;
    bool NOAD = false;  // the ad-free button
    std::string NOADTxt;
    // The ad page of the upgrade-tree screen.
    bool adPageOpen = false;
    bool ADExpCDTxtVisible = false;
    std::string ADExpCDTxt;
    bool ADExpButton = false;
    std::string ADExpValTxt;

    template <class V>
    void VisitFields(V&& v) const {
        v("ADStart", ADStart); v("ADAllowMenu", ADAllowMenu); v("ADMenu", ADMenu); v("ADMenuIn", ADMenuIn); v("ADOKButton", ADOKButton); v("ADTitle", ADTitle); v("ADInf", ADInf); v("ADUseTimesTxt", ADUseTimesTxt); v("NOAD", NOAD); v("NOADTxt", NOADTxt); v("adPageOpen", adPageOpen); v("ADExpCDTxtVisible", ADExpCDTxtVisible); v("ADExpCDTxt", ADExpCDTxt); v("ADExpButton", ADExpButton); v("ADExpValTxt", ADExpValTxt);
    }
};

}  // namespace tq
