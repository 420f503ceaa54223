#pragma once
// The time-sand reset.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The time-sand button (the skill page's first tab): opens the reset screen.
struct ShowReStartMenu {
    static constexpr std::string_view kName = "ShowReStartMenu";
    TQ_COMMAND_NO_FIELDS
};
// The difficulty drop-down set to `value` (0 Normal, 1 Hard).
struct 难度选择时 {
    static constexpr std::string_view kName = "难度选择时";
    int32_t value = 0;
    TQ_COMMAND_FIELDS(value)
};
// The start-level drop-down set to entry `value` (entry k is start level 50k + 1).
struct BossStartLvSet {
    static constexpr std::string_view kName = "BossStartLvSet";
    int32_t value = 0;
    TQ_COMMAND_FIELDS(value)
};
// The confirm button.
struct DoReStart {
    static constexpr std::string_view kName = "DoReStart";
    TQ_COMMAND_NO_FIELDS
};
// The screen's close button.
struct CloseReStartMenu {
    static constexpr std::string_view kName = "CloseReStartMenu";
    TQ_COMMAND_NO_FIELDS
};

using PrestigeCommands = TypeList<ShowReStartMenu, 难度选择时, BossStartLvSet, DoReStart, CloseReStartMenu>;

}  // namespace tq::cmd
