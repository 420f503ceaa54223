#pragma once
// The title screen: its two buttons and the first-start panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

struct NewGame {
    static constexpr std::string_view kName = "NewGame";
    TQ_COMMAND_NO_FIELDS
};
struct ContinueGame {
    static constexpr std::string_view kName = "ContinueGame";
    TQ_COMMAND_NO_FIELDS
};
// The first-start panel's button.
struct CloseAllowMenu {
    static constexpr std::string_view kName = "CloseAllowMenu";
    TQ_COMMAND_NO_FIELDS
};

using TitleCommands = TypeList<NewGame, ContinueGame, CloseAllowMenu>;

}  // namespace tq::cmd
