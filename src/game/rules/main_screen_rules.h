#pragma once
// The main screen's page tabs and settings button.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::MainMenuSelect& c);
Refusal Apply(Game& g, const cmd::ShowSetMenu& c);

}  // namespace tq::rules
