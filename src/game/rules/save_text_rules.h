#pragma once
// The rules of the save text commands (core/commands/save_text.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {}  // namespace tq::rules
