#pragma once
// The packed pictures as the screens draw them: a portrait or a boss fitted into its square, an
// icon as its white silhouette on a plate of its tint inside a frame of the list's colour. Each
// returns false where the atlas has nothing to draw, and then counts the generated plate that
// the caller draws instead (app/picture_atlas.h).
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/logic/rich_text.h"

namespace tq::app {

class PictureAtlas;
struct ViewContext;

// The picture of `key` centred at `centre` in a square of `size`, keeping its aspect and its
// share of the square, multiplied by `tint`, turned by `degrees` counter-clockwise.
bool DrawAtlasPicture(ViewContext& view, ImDrawList& draw, std::string_view key, ImVec2 centre, float size,
                      ImU32 tint = IM_COL32_WHITE, float degrees = 0);
// The icon of `key` in the square at `min`: its plate, a frame in `frame`, its silhouette.
// grey: dimmed (not affordable, not ready).
bool DrawIcon(ViewContext& view, ImDrawList& draw, std::string_view key, ImVec2 min, float size, ImU32 frame,
              bool grey = false);
// The same, for the window's pictures without a ViewContext (the rich text's inline pictures).
bool DrawIcon(PictureAtlas& atlas, float pixelScale, ImDrawList& draw, std::string_view key, ImVec2 min, float size,
              ImU32 frame, bool grey = false);

// The atlas key of a rich text's inline picture ("currency/Yabou", "box/0"); empty for none.
std::string SpriteKey(const RichSpan& sprite);
// An inline picture of a text: its icon where the window's atlas has one, else its mark.
void DrawTextSprite(ImDrawList& draw, ImVec2 topLeft, float size, const RichSpan& sprite);
// The window's pictures for the inline pictures, kept with the ImGui context that draws them
// (its IO's user data): set by the window once its pictures exist, cleared before they go.
void SetTextSpritePictures(PictureAtlas* atlas);

// The frames of the icon lists.
namespace icon_frame {
inline constexpr ImU32 kGold = IM_COL32(214, 178, 92, 255);  // actives, currencies, boxes
ImU32 SkillTab(int tab);         // 1..5
ImU32 StoneTab(int kind);        // 1..7 the tome stone of an artifact's tab; 0 the special sets
}  // namespace icon_frame

}  // namespace tq::app
