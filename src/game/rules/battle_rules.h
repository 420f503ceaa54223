#pragma once
// The rules of the battle commands: the formation editor, its picker, the saved-team menu.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::SetFormation& c);
Refusal Apply(Game& g, const cmd::ShowHeroFormationMenu& c);
Refusal Apply(Game& g, const cmd::SetFormationHero& c);
Refusal Apply(Game& g, const cmd::FormationOnChange& c);
Refusal Apply(Game& g, const cmd::DoFormationSet& c);
Refusal Apply(Game& g, const cmd::TeamMenuOpen& c);
Refusal Apply(Game& g, const cmd::TeamOnClick& c);
Refusal Apply(Game& g, const cmd::TeamAutoOff& c);
Refusal Apply(Game& g, const cmd::CloseTeamMenu& c);
Refusal Apply(Game& g, const cmd::ShowDamageRecord& c);
Refusal Apply(Game& g, const cmd::TouchDmg& c);
Refusal Apply(Game& g, const cmd::UseActiveSkill& c);
Refusal Apply(Game& g, const cmd::UseSummonSkill& c);

}  // namespace tq::rules
