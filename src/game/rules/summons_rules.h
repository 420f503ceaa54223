#pragma once
// The rules of the summons commands (core/commands/summons.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
