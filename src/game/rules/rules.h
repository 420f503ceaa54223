#pragma once
// The rules of the command table. Each subsystem declares, in its own header here, one
//   Refusal Rule(const Game& g, Game* live, const cmd::X&)
// per command and defines them in its own source. A rule refuses (returns the reason) what the
// screens as they stand could not have produced; otherwise, with `live` (the same game, to be
// changed), it calls the function the command is named after and returns that function's
// outcome. Without `live` it is a query: it answers what it would have returned, reading `g`
// only, the function's own check standing in for the function. game_apply.cpp dispatches to
// them by overload.
#include "core/refusal.h"
#include "game/game.h"

namespace tq::rules {

inline constexpr RefusalCode kNotShown = RefusalCode::NotShown;
inline constexpr RefusalCode kOutOfRange = RefusalCode::OutOfRange;

// The surface that a command's control sits on must be the one that takes input now, and the
// game must be in the foreground.
Refusal Need(const Game& game, InputSurface surface);

}  // namespace tq::rules
