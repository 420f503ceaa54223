#pragma once
// The rules of the prestige commands (core/commands/prestige.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::ShowReStartMenu& c);
Refusal Apply(Game& g, const cmd::难度选择时& c);
Refusal Apply(Game& g, const cmd::BossStartLvSet& c);
Refusal Apply(Game& g, const cmd::DoReStart& c);
Refusal Apply(Game& g, const cmd::CloseReStartMenu& c);

}  // namespace tq::rules
