#pragma once
// The rules of the prestige commands (core/commands/prestige.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
