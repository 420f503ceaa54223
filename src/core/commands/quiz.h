#pragma once
// The quiz panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using QuizCommands = TypeList<>;

}  // namespace tq::cmd
