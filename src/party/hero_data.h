#pragma once
#include <cstdint>

#include <array>

#include "combat/boss_tuple.h"
#include "core/registry.h"
#include "party/formation_screen.h"

namespace tq {

// Hero roster, formation and the boss table.
class HeroData {
public:
    explicit HeroData(UI& ui) : ui(ui) {}
    UI& ui;

    // The statistics of boss level ID under the current difficulty (GameData::Hard) and run
    // (GameData::Round).
    BossTuple Boss能力(int64_t ID) const;

    // Registers the tutorial topics that the boss ladder opens on reaching their levels. Needs
    // the registry's Help; a second call does nothing.
    void RegisterHelpTopics();

    // The formation editor and the saved teams (formation.cpp, teams.cpp).
    // The hero screen's formation tab: hides the hero lists and shows the editor.
    void OpenFormationEditor();
    void CloseFormationEditor();
    void SetFormation(int32_t index);
    void ShowHeroFormationMenu(int32_t AreaID);
    void SetFormationHero(int32_t HeroID);
    void FormationOnChange();
    void DoFormationSet();
    void TeamMenuOpen(int32_t Type);
    void TeamOnClick(int32_t TeamID);
    // In the milestone modes: no saved team for that milestone.
    void TeamAutoOff();
    void CloseTeamMenu();
    void DoFormationSetAuto(int32_t TeamID);
    // The row (1..3) of area AreaID (1..8) under formation kind `kind`; 0 outside.
    static int32_t RowOf(int32_t kind, int32_t AreaID);
    // Whether a hero of position class `position` may stand in row `row`.
    static bool Fits(int32_t position, int32_t row);

    int32_t FormationEdit = 0;
    int32_t FormationEditID = 0;
    std::array<int32_t, 10> HeroEdit{};
    int32_t TeamEdit = 0;
    bool HeroFormationIsBuild = false;
    FormationScreen formation;

private:
    // Puts the team into the party: areas, heroes, fighters walking back in (DoFormationSet).
    void ApplyTeam(int32_t kind, const std::array<int32_t, 10>& heroes);
    void ShowEditorSlots();
    bool helpTopicsRegistered_ = false;
};

}  // namespace tq
