/*
 * Declares the checks that accept or refuse treasure commands against the screen state in g, then
 * carry them out on live when it is not null. An empty Refusal means the command was accepted.
 */
#pragma once
// The rules of the treasure commands (core/commands/treasure.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::OnTreasureBoxClicked& c);
Refusal Rule(const Game& g, Game* live, const cmd::OnSelectTreasure& c);
Refusal Rule(const Game& g, Game* live, const cmd::GetCard& c);
Refusal Rule(const Game& g, Game* live, const cmd::GetRare& c);
Refusal Rule(const Game& g, Game* live, const cmd::OpenNext& c);
Refusal Rule(const Game& g, Game* live, const cmd::AutoOpenAllTreasure& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseTreasureBox& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseAutoOpenList& c);
Refusal Rule(const Game& g, Game* live, const cmd::TreasureInf& c);
Refusal Rule(const Game& g, Game* live, const cmd::稀有掉落help& c);
// Goes through the tactics page's own menu selection, with entry 5.
Refusal Rule(const Game& g, Game* live, const cmd::ShowAllTreasureList& c);

}  // namespace tq::rules
