#pragma once
// The Ambition, Road and Leadership trees and their automation settings.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using TreeCommands = TypeList<>;

}  // namespace tq::cmd
