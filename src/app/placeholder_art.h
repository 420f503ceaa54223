#pragma once
#include <imgui.h>

#include <string_view>

#include "app/logic/rich_text.h"

namespace tq::app {

// Authored content: the procedural stand-ins for pictures that have no PNG under assets/. Each
// is drawn from its key alone so the same hero, boss or icon always looks the same:
// - a hero is a badge in the colour of its job (hue from a hash of the job name) with the job
//   name written on it, on the battle texts' outline so that it reads on every hue;
// - a boss (and a summon, which shows a boss picture) is a regular shape whose corner count,
//   hues and core mark follow its picture index, picture 0 (the placeholder boss past the
//   ladder's end) a grey block with a question mark; the picture's number is never written on
//   it, being the asset's and not the player's;
// - an inline icon of a text is a small coloured mark per currency.

ImU32 JobColor(std::string_view jobName);

// textSize: the height of the writing on the picture, in the draw list's units.
void DrawHeroBadge(ImDrawList& draw, ImVec2 centre, float size, std::string_view jobName,
                   float alpha, float textSize);
void DrawBossShape(ImDrawList& draw, ImVec2 centre, float size, int pictureIndex, float alpha);
// A picture of the battle's node tree that has no stand-in of its own: a plain tile in a hue of
// its key and index (without any writing: the key is an asset's name).
void DrawNamedPlaceholder(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view key,
                          int index, float alpha);
// An inline picture of a rich text, `size` wide and high at topLeft.
void DrawSpriteIcon(ImDrawList& draw, ImVec2 topLeft, float size, const RichSpan& sprite);

}  // namespace tq::app
