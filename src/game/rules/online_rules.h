/*
 * Declares the overloads for the ad page, the ad menus, the video window and the login menu. An
 * empty result means the command was carried out.
 */
#pragma once
// The rules of the online commands (core/commands/online.h).
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::ADPageSelect& c);
Refusal Apply(Game& g, const cmd::外部资本介入& c);
Refusal Apply(Game& g, const cmd::Exp填充& c);
Refusal Apply(Game& g, const cmd::ADUseAllow& c);
Refusal Apply(Game& g, const cmd::ADUseNOAllow& c);
Refusal Apply(Game& g, const cmd::CloseADAllowMenu& c);
Refusal Apply(Game& g, const cmd::showAutoAd& c);
Refusal Apply(Game& g, const cmd::Do消耗次数& c);
Refusal Apply(Game& g, const cmd::CloseADMenu& c);
// Depends on the video and the window, not on the top surface, so it can succeed while the engine
// is paused.
Refusal Apply(Game& g, const cmd::CloseAdVideo& c);
Refusal Apply(Game& g, const cmd::ShowLoginMenu& c);
Refusal Apply(Game& g, const cmd::Do登录& c);
Refusal Apply(Game& g, const cmd::退出登录& c);
Refusal Apply(Game& g, const cmd::复制设备号& c);
Refusal Apply(Game& g, const cmd::CloseLoginMenu& c);

}  // namespace tq::rules
