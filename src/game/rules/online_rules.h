#pragma once
// The rules of the online commands (core/commands/online.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
