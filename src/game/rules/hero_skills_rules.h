#pragma once
// The rules of the hero-skill panel's commands (core/commands/hero_skills.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::ShowAllHeroSkillList& c);
Refusal Rule(const Game& g, Game* live, const cmd::HeroSkillLvUp& c);
Refusal Rule(const Game& g, Game* live, const cmd::HeroSkillHelp& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseHeroSkillList& c);

}  // namespace tq::rules
