#pragma once
// The rules of the artifacts commands (core/commands/artifacts.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
