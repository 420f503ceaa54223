/*
 * Turns UTF-8 text into textured quads appended straight to a draw list, moving a pen from the
 * unrounded start by each glyph's scaled advance.
 */
#include "app/glyph_run.h"

#include <imgui_internal.h>  // ImTextCharFromUtf8

namespace tq::app {

void AddGlyphRun(ImDrawList& draw, ImFont* font, float size, ImVec2 pos, ImU32 colour, std::string_view text) {
    if ((colour & IM_COL32_A_MASK) == 0 || text.empty()) return;
    const float scale = size / font->FontSize;
    // A line wholly above or below the clipping needs no glyphs (long scrolled texts).
    const ImVec4& clip = draw._CmdHeader.ClipRect;
    if (pos.y > clip.w || pos.y + size < clip.y) return;
    const char* s = text.data();
    const char* const end = s + text.size();
    float x = pos.x;
    while (s < end) {
        unsigned int c = static_cast<unsigned char>(*s);
        if (c < 0x80)
            ++s;
        else
            s += ImTextCharFromUtf8(&c, s, end);
        // A zero code point ends the run even when text remains.
        if (c == 0) break;
        const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
        if (!g) continue;
        if (g->Visible) {
            // One quad takes six indices and four vertices, exactly what PrimRectUV writes. A
            // blank glyph reserves nothing but still moves the pen.
            draw.PrimReserve(6, 4);
            draw.PrimRectUV(ImVec2(x + g->X0 * scale, pos.y + g->Y0 * scale),
                            ImVec2(x + g->X1 * scale, pos.y + g->Y1 * scale), ImVec2(g->U0, g->V0),
                            ImVec2(g->U1, g->V1), colour);
        }
        x += g->AdvanceX * scale;
    }
}

}  // namespace tq::app
