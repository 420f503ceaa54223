#pragma once
// The time-sand reset.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using PrestigeCommands = TypeList<>;

}  // namespace tq::cmd
