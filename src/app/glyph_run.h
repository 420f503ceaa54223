#pragma once
#include <imgui.h>

#include <string_view>

namespace tq::app {

// One line of text drawn from exactly `pos`, the current texture being the font's atlas (as in
// any window). Dear ImGui's own text drawing rounds its start down to a whole logical unit,
// which is a fraction of a pixel off in a scaled window; a text drawn in pieces (a rich text,
// one character at a time) would then wander against the font's steps. Drawn from the exact
// position, the pieces of a line step as one text does, and the window puts them on whole
// pixels together.
void AddGlyphRun(ImDrawList& draw, ImFont* font, float size, ImVec2 pos, ImU32 colour, std::string_view text);

}  // namespace tq::app
