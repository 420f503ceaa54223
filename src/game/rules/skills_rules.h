#pragma once
// The rules of the skills commands (core/commands/skills.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::SkillLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::SkillAutoSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::SkillMenuSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::SkillHelp& c);

}  // namespace tq::rules
