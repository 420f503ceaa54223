#pragma once
// The account panel and the ad buffs.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using OnlineCommands = TypeList<>;

}  // namespace tq::cmd
