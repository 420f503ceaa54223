#pragma once
// The settings panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

struct CloseSetMenu {
    static constexpr std::string_view kName = "CloseSetMenu";
    TQ_COMMAND_NO_FIELDS
};
struct Set1 {
    static constexpr std::string_view kName = "Set1";
    bool on = false;
    TQ_COMMAND_FIELDS(on)
};
struct Set2 {
    static constexpr std::string_view kName = "Set2";
    int32_t index = 0;
    TQ_COMMAND_FIELDS(index)
};
struct Set3 {
    static constexpr std::string_view kName = "Set3";
    bool on = false;
    TQ_COMMAND_FIELDS(on)
};
// A button that opens a named topic (the tutorial list).
struct SwitchHelpName {
    static constexpr std::string_view kName = "SwitchHelpName";
    std::string name;
    TQ_COMMAND_FIELDS(name)
};
// The quit button.
struct OnCloseGame {
    static constexpr std::string_view kName = "OnCloseGame";
    TQ_COMMAND_NO_FIELDS
};

using SettingsCommands = TypeList<CloseSetMenu, Set1, Set2, Set3, SwitchHelpName, OnCloseGame>;

}  // namespace tq::cmd
