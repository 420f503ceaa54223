#pragma once
// Authored content: the help texts of the 68 tree items, one per item in item order. Each says
// what a level does, in the terms of the effect that the stat computation and the features
// apply for it (the numbers are theirs); the help routine adds the item's level and maximum.
#include <array>
#include <string_view>

namespace tq {

extern const std::array<std::string_view, 28> kYabouHelpTexts;
extern const std::array<std::string_view, 19> kRoadHelpTexts;
extern const std::array<std::string_view, 21> kLeaderHelpTexts;

}  // namespace tq
