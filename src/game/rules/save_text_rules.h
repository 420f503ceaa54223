/*
 * Overloads for the save-text panel, chosen by command type. ShowSaveTextMenu is given from the
 * settings panel and the rest from the save-text panel itself; only the two imports carry a text.
 */
#pragma once
// The rules of the save text commands (core/commands/save_text.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::ShowSaveTextMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseSaveTextMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::OutPutSave& c);
Refusal Rule(const Game& g, Game* live, const cmd::InPortSave& c);
Refusal Rule(const Game& g, Game* live, const cmd::InPortSaveOld& c);
Refusal Rule(const Game& g, Game* live, const cmd::LoadGameOld& c);
Refusal Rule(const Game& g, Game* live, const cmd::SaveGameOld& c);

}  // namespace tq::rules
