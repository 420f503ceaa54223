#pragma once
#include <imgui.h>

#include <string_view>

namespace tq::app {

// Draws a player-facing text with its colour and picture tags at the cursor of the current
// window, wrapped at wrapWidth (Chinese breaks between any two characters, Latin words stay
// whole), and moves the cursor below it. Returns the size it took.
ImVec2 RichText(std::string_view text, float wrapWidth, ImU32 defaultColour);
// The size RichText would take with the current font.
ImVec2 MeasureRichText(std::string_view text, float wrapWidth);

// The same text as one unwrapped line at a position of a draw list, for captions on the
// battle area; returns its size. centred: pos is the middle of the line.
ImVec2 RichCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, ImU32 defaultColour,
                   float fontSize, bool centred);

}  // namespace tq::app
