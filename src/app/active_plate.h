#pragma once
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/screens.h"

namespace tq::app {

// The name on active skill k's plate: the five party actives (0..4) and the cooldown reset (5).
std::string ActiveSkillName(int k);

// An active skill's plate, as its buttons show it and as its cut-in rises over the battle: a
// tile of the plate's colour (lit or greyed, palette::ActivePlate) in a thin dark frame with
// `caption` (its name, or the ticks the state gives) centred on it in the current font at
// `textSize`. `alpha` fades frame, tile and caption together. With `active` (0..5) its icon
// stands above the caption where the tile is tall enough.
void DrawActivePlate(ViewContext& view, ImDrawList& draw, ImVec2 min, ImVec2 max, palette::Backdrop plate,
                     std::string_view caption, const palette::Ink& ink, float textSize, float alpha = 1,
                     int active = -1);

}  // namespace tq::app
