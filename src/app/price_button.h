#pragma once
// The price buttons of the lists: the price on a plate of its own in the middle of the button,
// so that it reads whatever colour the button takes as it is hovered and pressed.
#include <string>
#include <string_view>

#include "app/palette.h"
#include "app/screens.h"

namespace tq::app {

// A button at the cursor (the dark lists' or the light theme's, by `plate`) with the rich-text
// price centred on the plate, in the plate's ink for `colour`, under an optional title line.
// With `hold` it feeds that press-and-hold as LongPressButton does. `id` stays the same while
// the price changes, so a held button keeps its press. The face is greyed while the game would
// refuse `command`, the command the click submits; the click still counts. Returns whether it
// was clicked.
bool PriceButton(ViewContext& view, const std::string& id, const Command& command, ImVec2 size, std::string_view price,
                 const Color& colour, palette::Plate plate, LongPressEvent* hold, std::string_view title = {});

}  // namespace tq::app
