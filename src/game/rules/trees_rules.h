/*
 * Declares one overload per command for the trees, the tactics page and its automation settings.
 * An empty Refusal means the command was carried out; otherwise the value gives the reason and the
 * command had no effect on the game.
 */
#pragma once
// The rules of the trees commands (core/commands/trees.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::TacticsMenuSelect& c);
Refusal Apply(Game& g, const cmd::YabouMenuSelect& c);
Refusal Apply(Game& g, const cmd::YabouLvUp& c);
Refusal Apply(Game& g, const cmd::RoadLvUp& c);
Refusal Apply(Game& g, const cmd::LeaderLvUp& c);
Refusal Apply(Game& g, const cmd::YabouHelp& c);
Refusal Apply(Game& g, const cmd::RoadHelp& c);
Refusal Apply(Game& g, const cmd::LeaderHelp& c);
Refusal Apply(Game& g, const cmd::AutoSetChange& c);
Refusal Apply(Game& g, const cmd::HideMaxSkillChange& c);
Refusal Apply(Game& g, const cmd::RareSelectChange& c);
Refusal Apply(Game& g, const cmd::ShowBossInf& c);

}  // namespace tq::rules
