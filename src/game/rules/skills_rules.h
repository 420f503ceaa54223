#pragma once
// The rules of the skills commands (core/commands/skills.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::SkillLvUp& c);
Refusal Apply(Game& g, const cmd::SkillAutoSet& c);
Refusal Apply(Game& g, const cmd::SkillMenuSelect& c);
Refusal Apply(Game& g, const cmd::SkillHelp& c);

}  // namespace tq::rules
