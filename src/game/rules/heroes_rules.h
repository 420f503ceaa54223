/*
 * One overload per heroes command; the caller's command type selects it. A returned empty Refusal
 * means the command is, or with a null `live` would be, accepted.
 */
#pragma once
// The rules of the heroes commands (core/commands/heroes.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::HeroLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::HeroAutoSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::HeroMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::JobInfOpen& c);
Refusal Rule(const Game& g, Game* live, const cmd::JobInf& c);
Refusal Rule(const Game& g, Game* live, const cmd::JobInfClose& c);

}  // namespace tq::rules
