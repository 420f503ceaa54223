#pragma once
// The popup, its related-topic button, the tutorial panel and the level list.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::CloseHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::PressRelationButton& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseTeach& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseHelpList& c);

}  // namespace tq::rules
