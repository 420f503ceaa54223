/*
 * Overloads of one function, told apart only by the command type in the last parameter, so the
 * argument's static type picks the rule at compile time. A null `live` asks whether the command
 * would be accepted, and a non-null one also carries it out. An empty Refusal is the accepting
 * answer in both cases.
 */
#pragma once
// The rules of the battle commands: the formation editor, its picker, the saved-team menu.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::SetFormation& c);
Refusal Rule(const Game& g, Game* live, const cmd::ShowHeroFormationMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::SetFormationHero& c);
Refusal Rule(const Game& g, Game* live, const cmd::FormationOnChange& c);
Refusal Rule(const Game& g, Game* live, const cmd::DoFormationSet& c);
Refusal Rule(const Game& g, Game* live, const cmd::TeamMenuOpen& c);
Refusal Rule(const Game& g, Game* live, const cmd::TeamOnClick& c);
Refusal Rule(const Game& g, Game* live, const cmd::TeamAutoOff& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseTeamMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::ShowDamageRecord& c);
Refusal Rule(const Game& g, Game* live, const cmd::TouchDmg& c);
Refusal Rule(const Game& g, Game* live, const cmd::UseActiveSkill& c);
Refusal Rule(const Game& g, Game* live, const cmd::UseSummonSkill& c);

}  // namespace tq::rules
