/*
 * Declares one overload for each artifacts command. Each takes the live game and the command, and
 * returns an empty string when the command was carried out or the reason it was refused.
 */
#pragma once
// The rules of the artifacts commands (core/commands/artifacts.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::ArtifactsMenuSelect& c);
Refusal Apply(Game& g, const cmd::ArtifactsSPMenuSelect& c);
Refusal Apply(Game& g, const cmd::神器种类下拉菜单& c);
Refusal Apply(Game& g, const cmd::ArtifactsLvUp& c);
Refusal Apply(Game& g, const cmd::ArtifactsSPLvUp& c);
Refusal Apply(Game& g, const cmd::ArtifactsHelp& c);
Refusal Apply(Game& g, const cmd::ArtifactsSPHelp& c);
Refusal Apply(Game& g, const cmd::StoneListMenuOpen& c);
Refusal Apply(Game& g, const cmd::TomeStoneChange& c);

}  // namespace tq::rules
