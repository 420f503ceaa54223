#pragma once
// The artifact page: artifacts, special artifacts and tome stones.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The tab bar (or, from tab 7 on, an entry of the kind drop-down): tab ID, 1..8.
struct ArtifactsMenuSelect {
    static constexpr std::string_view kName = "ArtifactsMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The special tab's sub-list buttons: 1 star weapons, 2 zodiac, 3 Ptolemy.
struct ArtifactsSPMenuSelect {
    static constexpr std::string_view kName = "ArtifactsSPMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The kind drop-down's button: opens or closes the list of tabs.
struct 神器种类下拉菜单 {
    static constexpr std::string_view kName = "神器种类下拉菜单";
    TQ_COMMAND_NO_FIELDS
};
// An artifact row's level-up button: one click, or one repeat of its press-and-hold.
struct ArtifactsLvUp {
    static constexpr std::string_view kName = "ArtifactsLvUp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A special row's level-up button (set SPType 1..3).
struct ArtifactsSPLvUp {
    static constexpr std::string_view kName = "ArtifactsSPLvUp";
    int32_t ID = 0;
    int32_t SPType = 0;
    TQ_COMMAND_FIELDS(ID, SPType)
};
// A row itself: the artifact's help text (the topic named after it).
struct ArtifactsHelp {
    static constexpr std::string_view kName = "ArtifactsHelp";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
struct ArtifactsSPHelp {
    static constexpr std::string_view kName = "ArtifactsSPHelp";
    int32_t ID = 0;
    int32_t SPType = 0;
    TQ_COMMAND_FIELDS(ID, SPType)
};
// The header's stock button: opens or closes the stock list.
struct StoneListMenuOpen {
    static constexpr std::string_view kName = "StoneListMenuOpen";
    TQ_COMMAND_NO_FIELDS
};
// An exchange button of the stock list: 100 x Times stones of kind Type (1..4) for Times of the
// next kind (Times 1, 10 or 100; a held button repeats).
struct TomeStoneChange {
    static constexpr std::string_view kName = "TomeStoneChange";
    int32_t Type = 0;
    int32_t Times = 0;
    TQ_COMMAND_FIELDS(Type, Times)
};

using ArtifactCommands = TypeList<ArtifactsMenuSelect, ArtifactsSPMenuSelect, 神器种类下拉菜单, ArtifactsLvUp,
                                  ArtifactsSPLvUp, ArtifactsHelp, ArtifactsSPHelp, StoneListMenuOpen,
                                  TomeStoneChange>;

}  // namespace tq::cmd
