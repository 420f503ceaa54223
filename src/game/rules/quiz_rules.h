#pragma once
// The rules of the quiz commands (core/commands/quiz.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::OnCorrectAnswer& c);
Refusal Rule(const Game& g, Game* live, const cmd::OnWrongAnswer& c);

}  // namespace tq::rules
