#pragma once
// The rules of the quiz commands (core/commands/quiz.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
