#pragma once
// Summons, their actives and blue magic.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using SummonCommands = TypeList<>;

}  // namespace tq::cmd
