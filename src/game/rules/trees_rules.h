/*
 * Declares the handlers that check a command for the upgrade lists, tactics tabs or automation
 * settings against g and apply it to live if that is not null. The level-up rules return the
 * reason given by the upgrade itself; the others return an empty Refusal once accepted.
 */
#pragma once
// The rules of the trees commands (core/commands/trees.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::TacticsMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::YabouMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::YabouLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::RoadLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::LeaderLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::YabouHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::RoadHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::LeaderHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::AutoSetChange& c);
Refusal Rule(const Game& g, Game* live, const cmd::HideMaxSkillChange& c);
Refusal Rule(const Game& g, Game* live, const cmd::RareSelectChange& c);
Refusal Rule(const Game& g, Game* live, const cmd::ShowBossInf& c);

}  // namespace tq::rules
