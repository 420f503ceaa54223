#pragma once
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/palette.h"

namespace tq::app {

// Draws a player-facing text with its colour and picture tags at the cursor of the current
// window, wrapped at wrapWidth as Chinese text is set (logic/line_breaks.h), and moves the
// cursor below it. Returns the size it took. The text is in `ink`, its colour tags in the forms
// ink's backdrop draws them in (palette::TagInk).
ImVec2 RichText(std::string_view text, float wrapWidth, const palette::Ink& ink);
// The same for a text that is not the game's markup (what the player pasted): tags stay literal.
ImVec2 PlainText(std::string_view text, float wrapWidth, const palette::Ink& ink);
// The size RichText would take with the current font.
ImVec2 MeasureRichText(std::string_view text, float wrapWidth);
// The rows RichText draws the text in with a font, as plain text (a picture as "<sprite>").
std::vector<std::string> RichTextRows(std::string_view text, float wrapWidth, ImFont* font, float fontSize);

// The same text as one unwrapped line at a position of a draw list, for captions on the
// battle area; returns its size. centred: pos is the middle of the line.
ImVec2 RichCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, const palette::Ink& ink,
                   float fontSize, bool centred);
// The same caption on an outline of `thickness` all round its letters (not round its pictures),
// so that it reads on any picture behind it; its tags take their forms on the outline.
ImVec2 OutlinedCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, const palette::Outlined& ink,
                       float fontSize, bool centred, float thickness = 1);

}  // namespace tq::app
