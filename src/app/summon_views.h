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
// A button drawn as the theme's plate with a rich-text caption (picture tags included), centred,
// under an optional title line. With a press-and-hold it feeds it as LongPressButton does.
// Returns whether it was clicked.
bool RichButton(ViewContext& view, const char* id, std::string_view caption, ImU32 textColour, ImVec2 size,
                LongPressEvent* hold = nullptr, std::string_view title = {});
// A price colour as drawn on a button plate: white, red and green in their readable forms.
ImU32 OnPlate(const Color& c);

}  // namespace tq::app
