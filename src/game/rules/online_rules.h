/*
 * One overload per online command, chosen by the command's type. Several command names are Chinese
 * identifiers, and they must match the spelling in the command header exactly, since the type name
 * is all that ties a declaration to its command. Most commands carry no data, and their
 * definitions leave the last parameter unnamed.
 */
#pragma once
// The rules of the online commands (core/commands/online.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::ADPageSelect& c);
Refusal Rule(const Game& g, Game* live, const cmd::外部资本介入& c);
Refusal Rule(const Game& g, Game* live, const cmd::Exp填充& c);
Refusal Rule(const Game& g, Game* live, const cmd::ADUseAllow& c);
Refusal Rule(const Game& g, Game* live, const cmd::ADUseNOAllow& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseADAllowMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::showAutoAd& c);
Refusal Rule(const Game& g, Game* live, const cmd::Do消耗次数& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseADMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseAdVideo& c);
Refusal Rule(const Game& g, Game* live, const cmd::ShowLoginMenu& c);
Refusal Rule(const Game& g, Game* live, const cmd::Do登录& c);
Refusal Rule(const Game& g, Game* live, const cmd::退出登录& c);
Refusal Rule(const Game& g, Game* live, const cmd::复制设备号& c);
Refusal Rule(const Game& g, Game* live, const cmd::CloseLoginMenu& c);

}  // namespace tq::rules
