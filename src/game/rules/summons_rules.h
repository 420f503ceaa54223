/*
 * Overloads for the summon page's commands, chosen by type. The ID in a command has a different
 * range in each family: menus and summon entries start at 1, blue magic rows at 0, and actives use
 * ActID, also from 0.
 */
#pragma once
// The rules of the summons commands (core/commands/summons.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::SummonMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::SummonPage& c);
Refusal Rule(const Game& g, Game* live, const cmd::SummonLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::SummonHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::SummonAutoSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicAutoSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicHelp& c);

}  // namespace tq::rules
