#pragma once
// Treasure boxes and the owned treasure list.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using TreasureCommands = TypeList<>;

}  // namespace tq::cmd
