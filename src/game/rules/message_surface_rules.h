#pragma once
// The popup, its related-topic button, the tutorial panel and the level list.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::CloseHelp& c);
Refusal Apply(Game& g, const cmd::PressRelationButton& c);
Refusal Apply(Game& g, const cmd::CloseTeach& c);
Refusal Apply(Game& g, const cmd::CloseHelpList& c);

}  // namespace tq::rules
