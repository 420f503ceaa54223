#pragma once
// The dash of a hero's action and what stops it.
#include <string>

#include "combat/battle_records.h"
#include "engine/node.h"

namespace tq {

// A strike's dash also stops when the hero is knocked back; a heal's does not.
enum class DashKind { Strike, Heal };

// The tween id of a hero's dash, so that a shake, return or knock-back can stop it.
std::string DashId(const engine::Node& hero, DashKind kind);
// Whether the hero's state stops a dash of this kind.
bool DashStopped(const Hero& h, DashKind kind);

}  // namespace tq
