#pragma once
// The summon page: its menus, the summon list, the summon actives' auto toggles and blue magic.
// (Firing an active is the battle's UseSummonSkill.)
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The page's three menus (Summon::MenuSelect): 1 summons, 2 actives, 3 blue magic.
struct SummonMenuSelect {
    static constexpr std::string_view kName = "SummonMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A button of the list's page-turn layer: 0 all, 1 the first page, 2 the second.
struct SummonPage {
    static constexpr std::string_view kName = "SummonPage";
    int32_t Page = 0;
    TQ_COMMAND_FIELDS(Page)
};
// An entry's level button.
struct SummonLvUp {
    static constexpr std::string_view kName = "SummonLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// An entry itself: the summon's help (the topic named after it).
struct SummonHelp {
    static constexpr std::string_view kName = "SummonHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A summon active's auto toggle (0..14).
struct SummonAutoSet {
    static constexpr std::string_view kName = "SummonAutoSet";
    int32_t ActID = 0;
    TQ_COMMAND_FIELDS(ActID)
};
// A blue magic row's level button: one click, or one repeat of its press-and-hold.
struct BlueMagicLvUp {
    static constexpr std::string_view kName = "BlueMagicLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A blue magic row's auto button.
struct BlueMagicAutoSet {
    static constexpr std::string_view kName = "BlueMagicAutoSet";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A blue magic row itself: the entry's help.
struct BlueMagicHelp {
    static constexpr std::string_view kName = "BlueMagicHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};

using SummonCommands = TypeList<SummonMenuSelect, SummonPage, SummonLvUp, SummonHelp, SummonAutoSet, BlueMagicLvUp,
                                BlueMagicAutoSet, BlueMagicHelp>;

}  // namespace tq::cmd
