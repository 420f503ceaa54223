#pragma once
#include <array>
#include <cstdint>

#include "core/game_data.h"

namespace tq {

// The weights of tome stone kinds 1..7 (entry 0 unused) for boss level L of the record's
// difficulty and run.
std::array<int32_t, 8> DropWeightsFor(const GameData& d, int64_t L);

// How many stones of a kind make one of the drop amount (kinds 2..7 divide the amount).
inline constexpr std::array<int32_t, 8> kTomeStoneDivisor = {1, 1, 5, 30, 180, 1000, 5000, 30000};

}  // namespace tq
