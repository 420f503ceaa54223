#pragma once
// Moving a game by text: export, import, the first save format.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using SaveTextCommands = TypeList<>;

}  // namespace tq::cmd
