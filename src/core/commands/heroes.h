#pragma once
// The hero list: level-ups and their automation, the list's views, the job panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// A row's level-up button: one click, or one repeat of its press-and-hold.
struct HeroLvUp {
    static constexpr std::string_view kName = "HeroLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row's auto switch.
struct HeroAutoSet {
    static constexpr std::string_view kName = "HeroAutoSet";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The hero page's tabs (HeroData::MenuSelect): 0 the party, 1 the bench, 2 the formation editor.
struct HeroMenuSelect {
    static constexpr std::string_view kName = "HeroMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row itself: opens the job panel of its hero.
struct JobInfOpen {
    static constexpr std::string_view kName = "JobInfOpen";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row's job name: the job description popup.
struct JobInf {
    static constexpr std::string_view kName = "JobInf";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The job panel's close button.
struct JobInfClose {
    static constexpr std::string_view kName = "JobInfClose";
    TQ_COMMAND_NO_FIELDS
};

using HeroCommands = TypeList<HeroLvUp, HeroAutoSet, HeroMenuSelect, JobInfOpen, JobInf, JobInfClose>;

}  // namespace tq::cmd
