#pragma once
// The items of the three permanent trees: names and when each is listed. The prices are in
// tree_price_tables.cpp, the effects are applied by the stat computation and the features.
#include <array>
#include <cstdint>
#include <string_view>

namespace tq {

// An item is listed once YabouLv[0] ("膨胀的野望") reaches `yabou0`; an item with `zodiac12`
// above 0 is listed once ZodiacLv[12] reaches it instead, whatever the Ambition level.
struct TreeItem {
    std::string_view name;
    int32_t yabou0 = 0;
    int32_t zodiac12 = 0;
};

extern const std::array<TreeItem, 28> kYabouItems;
extern const std::array<TreeItem, 19> kRoadItems;
extern const std::array<TreeItem, 21> kLeaderItems;

}  // namespace tq
