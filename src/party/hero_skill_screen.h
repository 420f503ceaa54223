#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the hero-skill panel (the job enhancement of one hero, opened from its job panel) shows;
// HeroData writes it, the front end draws it.
struct HeroSkillScreen {
    // One row per hero skill 0..8, built at scene start and named after its skill.
    struct Row {
        bool offered = false;         // the row is listed for the progress reached
        std::string 名字;
        std::string Lv;               // "Lv3" of the shown hero
        std::string Cost;             // the price with its currency's sprite, "Max" or "Lock"
        Color CostColor = UI::White;  // UI::Green at "Max", UI::Red above what is held
        template <class V>
        void VisitFields(V&& v) const {
            v("offered", offered); v("名字", 名字); v("Lv", Lv); v("Cost", Cost); v("CostColor", CostColor);
        }
    };

    bool visible = false;
    int32_t heroID = 0;     // HeroData::ShowHeroID when the panel was opened
    std::string jobName;
    // What is held of each currency that the listed prices ask for.
    std::string holdings;
    std::array<Row, 9> rows{};

    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("heroID", heroID); v("jobName", jobName); v("holdings", holdings); v("rows", rows);
    }
};

}  // namespace tq
