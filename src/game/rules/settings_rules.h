/*
 * Overloads for the settings panel's own controls. The button that opens the panel is ruled with
 * the main screen, since the panel isn't on top yet when it is pressed.
 */
#pragma once
// The settings panel.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::CloseSetMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::Set1& c);
Refusal Rule(const Game& g, Game* live, const cmd::Set2& c);
Refusal Rule(const Game& g, Game* live, const cmd::Set3& c);
Refusal Rule(const Game& g, Game* live, const cmd::OnCloseGame& c);
Refusal Rule(const Game& g, Game* live, const cmd::SwitchHelpName& c);

}  // namespace tq::rules
