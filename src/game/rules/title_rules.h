#pragma once
// The title screen and its first-start panel.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::NewGame& c);
Refusal Rule(const Game& g, Game* live, const cmd::ContinueGame& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseAllowMenu& c);

}  // namespace tq::rules
