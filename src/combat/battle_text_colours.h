#pragma once
// The colours of the battle's floating numbers and status words (damage_text.cpp).
#include <array>

#include "core/registry.h"

namespace tq::battle_text {

inline constexpr Color kTemplate{1, 1, 1, 1};  // the text template's own colour
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// Every colour a battle text is given.
inline constexpr std::array kColours = {kTemplate, kGreen, kRed, kYellow, UI::点击伤害色};

}  // namespace tq::battle_text
