#pragma once
// The party skill list.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// A row's level-up button: one click, or one repeat of its press-and-hold.
struct SkillLvUp {
    static constexpr std::string_view kName = "SkillLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row's auto switch.
struct SkillAutoSet {
    static constexpr std::string_view kName = "SkillAutoSet";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The skill page's five tabs (SkillData::MenuSelect), 1..5.
struct SkillMenuSelect {
    static constexpr std::string_view kName = "SkillMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row itself: the skill's help text (the topic named after the row).
struct SkillHelp {
    static constexpr std::string_view kName = "SkillHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};

using SkillCommands = TypeList<SkillLvUp, SkillAutoSet, SkillMenuSelect, SkillHelp>;

}  // namespace tq::cmd
