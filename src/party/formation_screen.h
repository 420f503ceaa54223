#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/registry.h"

namespace tq {

// What the formation editor, its hero picker and the saved-team menu show; HeroData writes it,
// the front end draws it.
struct FormationScreen {
    // A slot's picture: the hero standing there, hero picture 0 for an empty slot, or the "not
    // set" picture after a swap moved its hero away.
    struct Slot {
        int32_t hero = 0;
        bool notSet = false;
        Vec2 position;  // editor geometry of the kind shown
        template <class V>
        void VisitFields(V&& v) const {
            v("hero", hero); v("notSet", notSet); v("position", position);
        }
    };
    struct Picker {
        bool visible = false;
        std::array<bool, 41> entryVisible{};       // heroes 1..40 that fit the edited slot
        std::array<std::string, 41> entryLvTxt{};  // "Lv" + level
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("entryVisible", entryVisible); v("entryLvTxt", entryLvTxt);
        }
    };
    struct TeamMenu {
        bool visible = false;
        std::array<bool, 3> rowVisible{};                      // teams 1..3
        std::array<std::array<int32_t, 9>, 3> rowHeroes{};     // the pictures of areas 1..8
        bool TeamAutoOff = false;                              // shown in modes 3 and 4
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("rowVisible", rowVisible); v("rowHeroes", rowHeroes); v("TeamAutoOff", TeamAutoOff);
        }
    };

    bool visible = false;              // the editor panel
    std::array<float, 3> kindAlpha{};  // the background of each kind: 1 lit, 0 dimmed
    std::array<Slot, 9> slots{};       // areas 1..8
    bool FormationChangeButton = false;  // apply, enabled only for a valid changed team
    bool teamButtons = false;            // save and load, once Ambition 0 reaches 9
    Picker picker;
    TeamMenu teamMenu;

    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("kindAlpha", kindAlpha); v("slots", slots);
        v("FormationChangeButton", FormationChangeButton); v("teamButtons", teamButtons);
        v("picker", picker); v("teamMenu", teamMenu);
    }
};

}  // namespace tq
