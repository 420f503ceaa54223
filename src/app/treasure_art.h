#pragma once
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/screens.h"
#include "treasure/treasure_screen.h"

namespace tq::app {

// The atlas key of a treasure picture ("treasure/1003", "currency/Sp1"); empty for none.
std::string TreasureAtlasKey(const TreasurePicture& picture);

// The frame colour of a treasure rarity (0 N, 1 R, 2 SR, 3 UR; -1 the plain frame).
ImU32 RarityColor(int32_t frame);

// A treasure picture in a square at `min` with side `size`: its icon in the rarity's frame, else
// the PNG of assets/<table>/<index>.png where there is one, else a placeholder (authored: a tile in a hue of its own, a mark and the
// first character of its name, framed in the rarity's colour). `label` is the name whose first
// character the placeholder shows. Returns whether the picture was tapped.
bool TreasurePictureButton(ViewContext& view, const char* id, ImVec2 min, float size,
                           const TreasurePicture& picture, int32_t frame, std::string_view label);

}  // namespace tq::app
