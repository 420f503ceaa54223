#pragma once
// The rules of the command table. Each subsystem declares, in its own header here, one
//   Refusal Apply(Game&, const cmd::X&)
// per command and defines them in its own source: refuse (return the reason) what the screens as
// they stand could not have produced, otherwise call the function the command is named after and
// return an empty Refusal. game_apply.cpp dispatches to them by overload.
#include <string>

#include "game/game.h"

namespace tq::rules {

// Why a command was refused; empty: it was carried out.
using Refusal = std::string;

inline constexpr const char* kNotShown = "按钮未显示";
inline constexpr const char* kOutOfRange = "参数超出范围";

// The surface that a command's control sits on must be the one that takes input now, and the
// game must be in the foreground.
Refusal Need(const Game& game, InputSurface surface);

}  // namespace tq::rules
