/*
 * Declares one Rule overload per artifact command, so that the std::visit in Game::Apply and
 * Game::Query picks the rule by the command's type. A null live asks for the answer only;
 * otherwise the accepted command is carried out.
 */
#pragma once
// The rules of the artifacts commands (core/commands/artifacts.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::神器种类下拉菜单& c);
Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::StoneListMenuOpen& c);
Refusal Rule(const Game& g, Game* live, const cmd::TomeStoneChange& c);

}  // namespace tq::rules
