#pragma once
// The rules of the hero-skill panel's commands (core/commands/hero_skills.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::ShowAllHeroSkillList& c);
Refusal Apply(Game& g, const cmd::HeroSkillLvUp& c);
Refusal Apply(Game& g, const cmd::HeroSkillHelp& c);
Refusal Apply(Game& g, const cmd::CloseHeroSkillList& c);

}  // namespace tq::rules
