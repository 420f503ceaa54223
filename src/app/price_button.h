#pragma once
// The price button of the dark lists (artifacts, hero skills).
#include <string>
#include <string_view>

#include "app/screens.h"

namespace tq::app {

// A button on the dark plate at the cursor with the rich-text price centred on it in `colour`.
// With `hold` it feeds that press-and-hold as LongPressButton does. `id` stays the same while
// the price changes, so a held button keeps its press. Returns whether it was clicked.
bool DarkPriceButton(ViewContext& view, const std::string& id, ImVec2 size, std::string_view price, ImU32 colour,
                     LongPressEvent* hold);

}  // namespace tq::app
