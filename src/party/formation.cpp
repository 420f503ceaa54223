// The formation editor: choose a kind, pick a hero for each area, check, apply.
#include <array>
#include <string>

#include "combat/war.h"
#include "core/help.h"
#include "party/hero_data.h"
#include "stats/jobs.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

// Where the eight slot pictures stand in the editor, per kind shown.
constexpr std::array<std::array<Vec2, 9>, 3> kEditorGeometry = {{
    {{{0, 0}, {-175, 80}, {-175, -80}, {0, 130}, {0, 0}, {0, -130}, {190, 130}, {190, 0}, {190, -130}}},
    {{{0, 0}, {-175, 130}, {-175, 0}, {-175, -130}, {0, 80}, {0, -80}, {190, 130}, {190, 0}, {190, -130}}},
    {{{0, 0}, {-175, 130}, {-175, 0}, {-175, -130}, {0, 130}, {0, 0}, {0, -130}, {190, 80}, {190, -80}}},
}};

}  // namespace

int32_t HeroData::RowOf(int32_t kind, int32_t AreaID) { return UI::RowOfArea(kind, AreaID); }

// Classes 1 to 3 stand only in the row of the same number; class 4 covers rows 1 and 2, class 5
// rows 2 and 3. A class 4 hero thus fits row 2 but not row 3.
bool HeroData::Fits(int32_t position, int32_t row) {
    if (position == row) return true;
    if (position == 4) return row == 1 || row == 2;
    if (position == 5) return row == 2 || row == 3;
    return false;
}

// Loads the party's current kind through SetFormation, which copies the recorded heroes into
// HeroEdit, so edits left unapplied at the last closing are dropped.
void HeroData::OpenFormationEditor() {
    formation.visible = true;
    formation.teamButtons = gameData.YabouLv[0] >= 9;
    SetFormation(gameData.Formation);
}

void HeroData::CloseFormationEditor() {
    formation.visible = false;
    formation.picker.visible = false;
    formation.teamMenu.visible = false;
    // With no edited area, a late SetFormationHero returns without touching the team.
    FormationEditID = 0;
}

// Derives the slot pictures from HeroEdit and FormationEdit. It must run after a change to either,
// and FormationEdit must be 0 to 2 because it indexes the geometry table.
void HeroData::ShowEditorSlots() {
    const GameData& d = gameData;
    for (int32_t a = 1; a <= 8; ++a) {
        FormationScreen::Slot& slot = formation.slots[static_cast<size_t>(a)];
        const int32_t hero = HeroEdit[static_cast<size_t>(a)];
        slot.position = kEditorGeometry[static_cast<size_t>(FormationEdit)][static_cast<size_t>(a)];
        // The "not set" mark survives only on a slot that is still empty; putting a hero there
        // removes it.
        if (hero != 0 || !slot.notSet) slot.notSet = false;
        // A hero that is out of range or still at level 0 is drawn as an empty slot, while
        // HeroEdit keeps the ID.
        slot.hero = hero >= 1 && hero <= UI::HeroMax && d.HeroLv[static_cast<size_t>(hero)] >= 1 ? hero : 0;
    }
}

// Restarts the edit for one kind. Choosing the party's own kind again reloads the recorded team
// and so discards swaps made since.
void HeroData::SetFormation(int32_t index) {
    if (index < 0 || index > 2) return;
    const GameData& d = gameData;
    for (int32_t k = 0; k < 3; ++k) formation.kindAlpha[static_cast<size_t>(k)] = k == index ? 1.0f : 0.0f;
    FormationEdit = index;
    for (int32_t a = 1; a <= 8; ++a) {
        // The current kind shows the party; another kind starts empty.
        HeroEdit[static_cast<size_t>(a)] = index == d.Formation ? d.HeroSet[static_cast<size_t>(a)] : 0;
        // Marks from the previous edit go before the redraw, because ShowEditorSlots would keep
        // them on empty slots.
        formation.slots[static_cast<size_t>(a)].notSet = false;
    }
    ShowEditorSlots();
    FormationOnChange();
}

// Opens the picker for one area and remembers it in FormationEditID for SetFormationHero. Heroes
// already standing in another area are offered too; picking one moves it.
void HeroData::ShowHeroFormationMenu(int32_t AreaID) {
    if (AreaID < 1 || AreaID > 8) return;
    const GameData& d = gameData;
    HeroFormationIsBuild = true;
    FormationEditID = AreaID;
    const int32_t row = RowOf(FormationEdit, AreaID);
    for (int32_t id = 1; id <= UI::HeroMax; ++id) {
        const int64_t lv = d.HeroLv[static_cast<size_t>(id)];
        formation.picker.entryVisible[static_cast<size_t>(id)] = lv >= 1 && Fits(种族值(d, id).position, row);
        formation.picker.entryLvTxt[static_cast<size_t>(id)] = "Lv" + std::to_string(lv);
    }
    formation.picker.visible = true;
}

// Puts a hero into the area the picker was opened for, or empties that area for HeroID 0. A hero
// never ends up in two areas, as its old area is refilled or cleared.
void HeroData::SetFormationHero(int32_t HeroID) {
    // Copied first, since FormationOnChange resets FormationEditID at the end.
    const int32_t E = FormationEditID;
    if (E < 1 || E > 8) return;
    const GameData& d = gameData;
    auto slot = [this](int32_t a) -> int32_t& { return HeroEdit[static_cast<size_t>(a)]; };
    if (HeroID == 0) {
        slot(E) = 0;
    } else {
        // Stays 0 when the hero stands nowhere else, which includes picking the hero already in E.
        int32_t j = 0;
        for (int32_t a = 1; a <= 8; ++a)
            if (a != E && slot(a) == HeroID) j = a;
        if (j != 0) {
            // The hero moves from j to E; E's previous hero takes j when both have the same
            // position class (an empty slot counts as class 1), otherwise j is left not set.
            const int32_t previous = slot(E);
            // Moving a class 1 hero into an empty area therefore leaves its old area plainly
            // empty, while moving a class 2 hero there marks the old area as not set.
            const int32_t previousClass = previous == 0 ? 1 : 种族值(d, previous).position;
            slot(E) = HeroID;
            // Equal classes fit the same rows, so the displaced hero can stand wherever the moved
            // one could. Classes 1 and 4 count as different here even if row 1 would take both.
            if (previousClass == 种族值(d, HeroID).position) {
                slot(j) = previous;
            } else {
                slot(j) = 0;
                formation.slots[static_cast<size_t>(j)].notSet = true;
            }
        } else {
            slot(E) = HeroID;
        }
    }
    // Cleared here because ShowEditorSlots would leave the mark on E when it has just been
    // emptied.
    formation.slots[static_cast<size_t>(E)].notSet = false;
    ShowEditorSlots();
    FormationOnChange();
}

// Closes the picker and recomputes whether the edited team may be applied. DoFormationSet relies
// on this flag alone, so a change to HeroEdit or FormationEdit has to be followed by this call.
void HeroData::FormationOnChange() {
    const GameData& d = gameData;
    formation.picker.visible = false;
    FormationEditID = 0;
    bool valid = true;
    int32_t count = 0;
    std::array<bool, 41> seen{};
    for (int32_t a = 1; a <= 8 && valid; ++a) {
        const int32_t hero = HeroEdit[static_cast<size_t>(a)];
        if (hero == 0) continue;
        ++count;
        // The range test comes first because the later tests index by hero. The rest reject a
        // duplicate, a locked hero and one whose class does not fit the area's row under the
        // edited kind.
        if (hero < 1 || hero > UI::HeroMax || seen[static_cast<size_t>(hero)] ||
            d.HeroLv[static_cast<size_t>(hero)] < 1 || !Fits(种族值(d, hero).position, RowOf(FormationEdit, a))) {
            valid = false;
            break;
        }
        seen[static_cast<size_t>(hero)] = true;
    }
    // Another kind counts as a change by itself, but it starts with no heroes, so the button stays
    // off until three are placed.
    bool differs = FormationEdit != d.Formation;
    for (int32_t a = 1; a <= 8; ++a) differs = differs || HeroEdit[static_cast<size_t>(a)] != d.HeroSet[static_cast<size_t>(a)];
    formation.FormationChangeButton = valid && count >= 3 && differs;
}

void HeroData::DoFormationSet() {
    if (!formation.FormationChangeButton) return;  // an invalid team is never applied
    ApplyTeam(FormationEdit, HeroEdit);
    // The record now equals the edit, so this turns the apply button off again.
    FormationOnChange();
}

// Does no checking of its own: kind must be 0 to 2, as it indexes the area positions, and the team
// should have passed FormationOnChange.
void HeroData::ApplyTeam(int32_t kind, const std::array<int32_t, 10>& heroes) {
    GameData& d = gameData;
    MainStats& main = mainStats;
    d.Formation = kind;
    for (int32_t a = 1; a <= 8; ++a) {
        const auto i = static_cast<size_t>(a);
        war.nodes.HeroArea[i]->position = UI::formationPosUP[static_cast<size_t>(kind)][i];
        const int32_t hero = heroes[i];
        // Recorded before the ability calls below, which are given the area and work for the hero
        // now standing there.
        d.HeroSet[i] = hero;
        Hero& fighter = war.Hero[i];
        if (hero >= 1 && hero <= UI::HeroMax && d.HeroLv[static_cast<size_t>(hero)] >= 1) {
            war.screen.heroVisible[i] = true;
            main.刷新单体角色能力(a);
            main.能力初始化(a, hero);
            // Every fighter enters the battle again, walking in from the knock-back point.
            war.nodes.HeroObject[i]->position = war.nodes.KnockbackPoint->position;
            fighter.HP = 0;
            fighter.HeroRelive();
        } else {
            war.screen.heroVisible[i] = false;
            fighter.ID = 0;  // the party-wide values read it
        }
    }
    // Left until all eight areas hold their new heroes, as are the refresh mark and GrowSet, so
    // that they act on the complete party.
    war.ClearDamageHistory();
    main.HeroNeedRefresh = true;
    main.GrowSet();
}

}  // namespace tq
