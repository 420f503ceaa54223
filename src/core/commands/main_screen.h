#pragma once
// The main screen's own controls: the page tabs and the settings button.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// A page tab, 0..5.
struct MainMenuSelect {
    static constexpr std::string_view kName = "MainMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The settings button.
struct ShowSetMenu {
    static constexpr std::string_view kName = "ShowSetMenu";
    TQ_COMMAND_NO_FIELDS
};

using MainScreenCommands = TypeList<MainMenuSelect, ShowSetMenu>;

}  // namespace tq::cmd
