#pragma once
// The rules of the battle commands (core/commands/battle.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
