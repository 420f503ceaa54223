#pragma once
// The battle area and the party's arrangement: formation, teams, taps, active skills.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using BattleCommands = TypeList<>;

}  // namespace tq::cmd
