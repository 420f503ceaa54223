#pragma once
// The rules of the trees commands (core/commands/trees.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
