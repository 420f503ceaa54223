/*
 * Declares the handlers for the pause, resume, quit and clock commands; a null live leaves the
 * game unchanged.
 */
#pragma once
// System events: always taken.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::Pause& c);
Refusal Rule(const Game& g, Game* live, const cmd::Resume& c);
Refusal Rule(const Game& g, Game* live, const cmd::Quit& c);
Refusal Rule(const Game& g, Game* live, const cmd::Clock& c);

}  // namespace tq::rules
