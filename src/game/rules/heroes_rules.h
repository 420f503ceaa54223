#pragma once
// The rules of the heroes commands (core/commands/heroes.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
