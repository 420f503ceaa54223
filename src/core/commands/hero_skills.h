#pragma once
// The hero-skill panel of the job panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The job panel's button: opens the hero-skill panel of its hero.
struct ShowAllHeroSkillList {
    static constexpr std::string_view kName = "ShowAllHeroSkillList";
    TQ_COMMAND_NO_FIELDS
};
// A row's level-up button: one click, or one repeat of its press-and-hold.
struct HeroSkillLvUp {
    static constexpr std::string_view kName = "HeroSkillLvUp";
    int32_t SkillID = 0;
    TQ_COMMAND_FIELDS(SkillID)
};
// A row itself: the hero skill's help text.
struct HeroSkillHelp {
    static constexpr std::string_view kName = "HeroSkillHelp";
    int32_t SkillID = 0;
    TQ_COMMAND_FIELDS(SkillID)
};
// The panel's close button.
struct CloseHeroSkillList {
    static constexpr std::string_view kName = "CloseHeroSkillList";
    TQ_COMMAND_NO_FIELDS
};

using HeroSkillCommands = TypeList<ShowAllHeroSkillList, HeroSkillLvUp, HeroSkillHelp, CloseHeroSkillList>;

}  // namespace tq::cmd
