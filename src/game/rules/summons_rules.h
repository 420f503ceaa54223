/*
 * Declares the overloads for the summon page's tabs, list entries, actives and blue magic rows.
 */
#pragma once
// The rules of the summons commands (core/commands/summons.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::SummonMenuSelect& c);
Refusal Apply(Game& g, const cmd::SummonPage& c);
Refusal Apply(Game& g, const cmd::SummonLvUp& c);
Refusal Apply(Game& g, const cmd::SummonHelp& c);
// ActID runs from 0 to 14 over the actives menu, unlike the entry IDs above, which run from 1 to
// 31.
Refusal Apply(Game& g, const cmd::SummonAutoSet& c);
Refusal Apply(Game& g, const cmd::BlueMagicLvUp& c);
Refusal Apply(Game& g, const cmd::BlueMagicAutoSet& c);
Refusal Apply(Game& g, const cmd::BlueMagicHelp& c);

}  // namespace tq::rules
