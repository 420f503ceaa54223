#pragma once
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace tq::app {

// Draws a player-facing text with its colour and picture tags at the cursor of the current
// window, wrapped at wrapWidth as Chinese text is set (logic/line_breaks.h), and moves the
// cursor below it. Returns the size it took.
ImVec2 RichText(std::string_view text, float wrapWidth, ImU32 defaultColour);
// The same for a text that is not the game's markup (what the player pasted): tags stay literal.
ImVec2 PlainText(std::string_view text, float wrapWidth, ImU32 colour);
// The size RichText would take with the current font.
ImVec2 MeasureRichText(std::string_view text, float wrapWidth);
// The rows RichText draws the text in with a font, as plain text (a picture as "<sprite>").
std::vector<std::string> RichTextRows(std::string_view text, float wrapWidth, ImFont* font, float fontSize);

// The same text as one unwrapped line at a position of a draw list, for captions on the
// battle area; returns its size. centred: pos is the middle of the line.
ImVec2 RichCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, ImU32 defaultColour,
                   float fontSize, bool centred);
// The same caption on an outline of `thickness` in the colour `outline` all round its letters
// (not round its pictures), so that it reads on any picture behind it.
ImVec2 OutlinedCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, ImU32 colour, ImU32 outline,
                       float fontSize, bool centred, float thickness = 1);

}  // namespace tq::app
