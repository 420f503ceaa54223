#pragma once
#include <imgui.h>

#include <functional>

#include "app/logic/layout.h"

namespace tq::app {

// A texture's size in pixels; false when it is not known.
using TextureSizeOf = std::function<bool(ImTextureID, int& width, int& height)>;

// Moves Dear ImGui's logical-space drawing onto the window: every vertex and clip rectangle is
// scaled and offset by the layout, so the renderer draws at the window's own resolution.
//
// Then every upright rectangle of a texture drawn at that texture's own pixel size (give or
// take a pixel) is put on whole pixels at exactly that size: each glyph of a text drawn at its
// atlas size, each picture painted for its pixel size. A texel then covers one pixel, and no
// renderer, not even one that samples the nearest texel, drops or doubles a stroke. Rectangles
// that follow each other on one line move by the same amount, so the steps between the glyphs
// of a line stay the font's own whole-pixel advances.
void ToWindowSpace(ImDrawData& data, const Layout& layout, int windowW, int windowH,
                   const TextureSizeOf& textureSize);

}  // namespace tq::app
