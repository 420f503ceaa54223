/*
 * Declares one overload per treasure command, so the command's type alone picks the rule. A rule
 * either returns a non-empty refusal and leaves the game as it was, or carries the command out and
 * returns an empty one.
 */
#pragma once
// The rules of the treasure commands (core/commands/treasure.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::OnTreasureBoxClicked& c);
Refusal Apply(Game& g, const cmd::OnSelectTreasure& c);
Refusal Apply(Game& g, const cmd::GetCard& c);
Refusal Apply(Game& g, const cmd::GetRare& c);
Refusal Apply(Game& g, const cmd::OpenNext& c);
Refusal Apply(Game& g, const cmd::AutoOpenAllTreasure& c);
Refusal Apply(Game& g, const cmd::CloseTreasureBox& c);
Refusal Apply(Game& g, const cmd::CloseAutoOpenList& c);
Refusal Apply(Game& g, const cmd::TreasureInf& c);
Refusal Apply(Game& g, const cmd::稀有掉落help& c);
Refusal Apply(Game& g, const cmd::ShowAllTreasureList& c);

}  // namespace tq::rules
