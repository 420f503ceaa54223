#pragma once
#include <string>

namespace tq {

// The account panel as Net writes it.
struct NetScreen {
    bool LoginMenu = false;  // the panel
    bool LoginT = false;     // the logged-in block (name line, log-out button)
    bool LoginF = false;     // the logged-out block (name field, log-in button)
    std::string NameTxt;     // "用户名  " + name
    std::string IDTxt;       // "设备识别号\n" + device id
    std::string LoginMSG;    // the status line
    std::string NameGrid;    // what the name field starts with: the saved name
    bool serviceOff = false;  // no web service: the panel says so and offers no log-in

    template <class V>
    void VisitFields(V&& v) const {
        v("LoginMenu", LoginMenu); v("LoginT", LoginT); v("LoginF", LoginF); v("NameTxt", NameTxt); v("IDTxt", IDTxt); v("LoginMSG", LoginMSG); v("NameGrid", NameGrid); v("serviceOff", serviceOff);
    }
};

}  // namespace tq
