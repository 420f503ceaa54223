#pragma once
// The battle area and the party's arrangement: the formation editor, the saved teams, the damage
// statistics.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The editor's three kind buttons (0..2).
struct SetFormation {
    static constexpr std::string_view kName = "SetFormation";
    int32_t index = 0;
    TQ_COMMAND_FIELDS(index)
};
// One of the editor's eight slots (1..8): opens the hero picker for it.
struct ShowHeroFormationMenu {
    static constexpr std::string_view kName = "ShowHeroFormationMenu";
    int32_t AreaID = 0;
    TQ_COMMAND_FIELDS(AreaID)
};
// The picker's choice: a hero it shows, or 0 to clear the slot.
struct SetFormationHero {
    static constexpr std::string_view kName = "SetFormationHero";
    int32_t HeroID = 0;
    TQ_COMMAND_FIELDS(HeroID)
};
// The picker's close button: closes it and checks the editor's team.
struct FormationOnChange {
    static constexpr std::string_view kName = "FormationOnChange";
    TQ_COMMAND_NO_FIELDS
};
// The apply button.
struct DoFormationSet {
    static constexpr std::string_view kName = "DoFormationSet";
    TQ_COMMAND_NO_FIELDS
};
// The saved-team menu in a mode: 1 save, 2 load (the editor's buttons), 3 and 4 the milestone
// choices (the automation settings).
struct TeamMenuOpen {
    static constexpr std::string_view kName = "TeamMenuOpen";
    int32_t Type = 0;
    TQ_COMMAND_FIELDS(Type)
};
// A saved-team row (0..2).
struct TeamOnClick {
    static constexpr std::string_view kName = "TeamOnClick";
    int32_t TeamID = 0;
    TQ_COMMAND_FIELDS(TeamID)
};
// The milestone modes' "none" button.
struct TeamAutoOff {
    static constexpr std::string_view kName = "TeamAutoOff";
    TQ_COMMAND_NO_FIELDS
};
struct CloseTeamMenu {
    static constexpr std::string_view kName = "CloseTeamMenu";
    TQ_COMMAND_NO_FIELDS
};
// A tap on the battle area (TouchDmg(1)); a held press repeats it.
struct TouchDmg {
    static constexpr std::string_view kName = "TouchDmg";
    TQ_COMMAND_NO_FIELDS
};
// An active skill button (0..5).
struct UseActiveSkill {
    static constexpr std::string_view kName = "UseActiveSkill";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A summon active's icon (0..14).
struct UseSummonSkill {
    static constexpr std::string_view kName = "UseSummonSkill";
    int32_t ActID = 0;
    TQ_COMMAND_FIELDS(ActID)
};
// The damage statistics button of the battle area.
struct ShowDamageRecord {
    static constexpr std::string_view kName = "ShowDamageRecord";
    TQ_COMMAND_NO_FIELDS
};

using BattleCommands = TypeList<SetFormation, ShowHeroFormationMenu, SetFormationHero, FormationOnChange,
                                DoFormationSet, TeamMenuOpen, TeamOnClick, TeamAutoOff, CloseTeamMenu,
                                ShowDamageRecord, TouchDmg, UseActiveSkill, UseSummonSkill>;

}  // namespace tq::cmd
