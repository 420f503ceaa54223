#pragma once
// The Ambition, Road and Leadership trees and their automation settings.
#include <string>

#include "core/commands/command_fields.h"

namespace tq::cmd {

// The tactics page's tabs (Tactics::MenuSelect): 1 the summary, 4 the automation settings, 5 the
// treasure list, 6 the ad page.
struct TacticsMenuSelect {
    static constexpr std::string_view kName = "TacticsMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The prestige page's tabs: 1 Ambition, 2 Leadership, 3 Road.
struct YabouMenuSelect {
    static constexpr std::string_view kName = "YabouMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row's level button: one click, or one repeat of its press-and-hold.
struct YabouLvUp {
    static constexpr std::string_view kName = "YabouLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
struct RoadLvUp {
    static constexpr std::string_view kName = "RoadLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
struct LeaderLvUp {
    static constexpr std::string_view kName = "LeaderLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A row itself: the item's help text (the topic named after the row).
struct YabouHelp {
    static constexpr std::string_view kName = "YabouHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
struct RoadHelp {
    static constexpr std::string_view kName = "RoadHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
struct LeaderHelp {
    static constexpr std::string_view kName = "LeaderHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// An automation input edited (1 the Exp reserve, 2 the hero price limit, 3 the skill price
// limit), with what was typed.
struct AutoSetChange {
    static constexpr std::string_view kName = "AutoSetChange";
    int32_t ID = 0;
    std::string text;
    TQ_COMMAND_FIELDS(ID, text)
};
// The automation page's max-skill switch and rare-kind choice.
struct HideMaxSkillChange {
    static constexpr std::string_view kName = "HideMaxSkillChange";
    TQ_COMMAND_NO_FIELDS
};
struct RareSelectChange {
    static constexpr std::string_view kName = "RareSelectChange";
    TQ_COMMAND_NO_FIELDS
};
// The battle screen's enemy information button.
struct ShowBossInf {
    static constexpr std::string_view kName = "ShowBossInf";
    TQ_COMMAND_NO_FIELDS
};

using TreeCommands = TypeList<TacticsMenuSelect, YabouMenuSelect, YabouLvUp, RoadLvUp, LeaderLvUp, YabouHelp,
                              RoadHelp, LeaderHelp, AutoSetChange, HideMaxSkillChange, RareSelectChange,
                              ShowBossInf>;

}  // namespace tq::cmd
