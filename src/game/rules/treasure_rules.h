#pragma once
// The rules of the treasure commands (core/commands/treasure.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
