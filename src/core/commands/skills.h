#pragma once
// The party skill list.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using SkillCommands = TypeList<>;

}  // namespace tq::cmd
