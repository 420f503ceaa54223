#pragma once
// The message popup, its related-topic button, the tutorial panel and the level list.
#include "core/commands/command_fields.h"

namespace tq::cmd {

struct CloseHelp {
    static constexpr std::string_view kName = "CloseHelp";
    TQ_COMMAND_NO_FIELDS
};
// The related-topic button under the popup text.
struct PressRelationButton {
    static constexpr std::string_view kName = "PressRelationButton";
    TQ_COMMAND_NO_FIELDS
};
struct CloseTeach {
    static constexpr std::string_view kName = "CloseTeach";
    TQ_COMMAND_NO_FIELDS
};
struct CloseHelpList {
    static constexpr std::string_view kName = "CloseHelpList";
    TQ_COMMAND_NO_FIELDS
};

using MessageSurfaceCommands = TypeList<CloseHelp, PressRelationButton, CloseTeach, CloseHelpList>;

}  // namespace tq::cmd
