#pragma once
// The hero list: level-ups and their automation.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using HeroCommands = TypeList<>;

}  // namespace tq::cmd
