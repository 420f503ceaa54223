#pragma once
// The summon page's three menus, each in its own file, and what they share.
#include <optional>
#include <string>

#include "app/screens.h"

namespace tq::app {

using SummonAction = std::optional<Command>;

// The frame of the summon page's icons.
inline constexpr ImU32 kSummonFrame = IM_COL32(176, 140, 220, 255);

// The summon list with its page-turn buttons and held currencies, between min and max.
void DrawSummonList(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);
// The party's active skills and the summon actives with their auto toggles.
void DrawSummonActives(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);
// The blue magic rows and the total summon level.
void DrawBlueMagic(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);

// A summon's (or a summon active's) picture in a square at min: its icon `key` where the atlas
// has one; else its boss picture `index`, the PNG of assets/BossImg when there is one, else its
// placeholder shape. grey: dimmed (the 50% grey overlay over a boss picture).
void DrawSummonPicture(ViewContext& view, ImDrawList& draw, const std::string& key, int index, ImVec2 min, float size,
                       bool grey);

}  // namespace tq::app
