#pragma once
// The rules of the save text commands (core/commands/save_text.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::ShowSaveTextMenu& c);
Refusal Apply(Game& g, const cmd::CloseSaveTextMenu& c);
Refusal Apply(Game& g, const cmd::OutPutSave& c);
Refusal Apply(Game& g, const cmd::InPortSave& c);
Refusal Apply(Game& g, const cmd::InPortSaveOld& c);
Refusal Apply(Game& g, const cmd::LoadGameOld& c);
Refusal Apply(Game& g, const cmd::SaveGameOld& c);

}  // namespace tq::rules
