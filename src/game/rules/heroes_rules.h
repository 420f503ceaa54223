#pragma once
// The rules of the heroes commands (core/commands/heroes.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::HeroLvUp& c);
Refusal Apply(Game& g, const cmd::HeroAutoSet& c);
Refusal Apply(Game& g, const cmd::HeroMenuSelect& c);
Refusal Apply(Game& g, const cmd::JobInfOpen& c);
Refusal Apply(Game& g, const cmd::JobInf& c);
Refusal Apply(Game& g, const cmd::JobInfClose& c);

}  // namespace tq::rules
