#pragma once

namespace tq {

// Rounds to the given number of decimals, halves to even, the way the game's amounts have always
// been rounded: scale by 10^decimals, round the scaled double half to even, scale back. Values
// too large to carry a fraction are returned unchanged.
double RoundHalfEven(double value, int decimals);

}  // namespace tq
