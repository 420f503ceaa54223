#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the skill page shows; SkillData writes it, the front end draws it.
struct SkillScreen {
    // One row per skill (BuildOneSkillList): its label and, once refreshed on its tab, the level,
    // the price and the auto switch.
    struct Row {
        bool offered = false;  // the row is listed; automatic level-up acts only on offered skills
        int32_t tab = 1;
        std::string 名字;
        std::string Lv;
        std::string Cost;               // the price, "Max" or "Lock"
        Color CostColor = UI::White;    // UI::Green, UI::Red or UI::White
        bool AutoButton = false;
        bool AutoOn = false;            // the auto-on picture, else the auto-off one
        template <class V>
        void VisitFields(V&& v) const {
            v("offered", offered); v("tab", tab); v("名字", 名字); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor); v("AutoButton", AutoButton); v("AutoOn", AutoOn);
        }
    };
    // One of the five active-skill icons of tab 1's header (skills 0..4).
    struct ActiveIcon {
        Color color = kIconGrey;
        std::string text;  // the remaining run time or cooldown, empty otherwise
        Color textColor = UI::Black;
        template <class V>
        void VisitFields(V&& v) const {
            v("color", color); v("text", text); v("textColor", textColor);
        }
    };
    static constexpr Color kIconGrey = {0.5f, 0.5f, 0.5f, 1};

    int32_t tab = 1;  // the tab shown (MenuSelect)
    std::array<Row, 209> rows{};
    // Tab 1's header: the time-sand reset button (once skill 33 is learned) and the icons.
    bool timeSandButton = false;
    std::array<ActiveIcon, 5> activeIcons{};

    template <class V>
    void VisitFields(V&& v) const {
        v("tab", tab); v("rows", rows); v("timeSandButton", timeSandButton); v("activeIcons", activeIcons);
    }
};

}  // namespace tq
