/*
 * Overloads for opening, setting up, confirming and closing the reset. The two that take a choice
 * read it from the command's `value`; the others need only the type.
 */
#pragma once
// The rules of the prestige commands (core/commands/prestige.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::ShowReStartMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::难度选择时& c);
Refusal Rule(const Game& g, Game* live, const cmd::BossStartLvSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::DoReStart& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseReStartMenu& c);

}  // namespace tq::rules
