/*
 * Declares the overloads for the settings panel's buttons, switches and drop-down, each returning
 * an empty string or the refusal reason.
 */
#pragma once
// The settings panel.
#include "core/command.h"
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::CloseSetMenu& c);
Refusal Apply(Game& g, const cmd::Set1& c);
Refusal Apply(Game& g, const cmd::Set2& c);
Refusal Apply(Game& g, const cmd::Set3& c);
Refusal Apply(Game& g, const cmd::OnCloseGame& c);
Refusal Apply(Game& g, const cmd::SwitchHelpName& c);

}  // namespace tq::rules
