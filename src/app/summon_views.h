#pragma once
// The summon page's three menus, each in its own file, and what they share.
#include <optional>

#include "app/screens.h"

namespace tq::app {

using SummonAction = std::optional<Command>;

// The summon list with its page-turn buttons and held currencies, between min and max.
void DrawSummonList(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);
// The party's active skills and the summon actives with their auto toggles.
void DrawSummonActives(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);
// The blue magic rows and the total summon level.
void DrawBlueMagic(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action);

// A boss picture (a summon's, or an active's cut-in) in a square at min: the PNG of
// assets/BossImg when there is one, else its placeholder shape. grey: the 50% grey overlay.
void DrawSummonPicture(ViewContext& view, ImDrawList& draw, int index, ImVec2 min, float size, bool grey);

}  // namespace tq::app
