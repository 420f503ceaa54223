#pragma once
// The rules of the quiz commands (core/commands/quiz.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::OnCorrectAnswer& c);
Refusal Apply(Game& g, const cmd::OnWrongAnswer& c);

}  // namespace tq::rules
