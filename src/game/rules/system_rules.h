#pragma once
// System events: always taken.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::Pause& c);
Refusal Apply(Game& g, const cmd::Resume& c);
Refusal Apply(Game& g, const cmd::Quit& c);
Refusal Apply(Game& g, const cmd::Clock& c);

}  // namespace tq::rules
