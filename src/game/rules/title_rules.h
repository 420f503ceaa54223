#pragma once
// The title screen and its first-start panel.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::NewGame& c);
Refusal Apply(Game& g, const cmd::ContinueGame& c);
Refusal Apply(Game& g, const cmd::CloseAllowMenu& c);

}  // namespace tq::rules
