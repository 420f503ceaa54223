#pragma once
// The main screen's page tabs and settings button.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::MainMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::ShowSetMenu& c);

}  // namespace tq::rules
