#pragma once
// The rules of the skills commands (core/commands/skills.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
