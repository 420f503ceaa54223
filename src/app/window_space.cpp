#include "app/window_space.h"

#include <cmath>
#include <optional>

namespace tq::app {
namespace {

bool NearWhole(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// The four vertices of a rectangle as Dear ImGui writes one (PrimRectUV, and the glyphs of its
// text): top-left, top-right, bottom-right, bottom-left, with the texture's corners alike.
bool IsUprightRect(const ImDrawVert* v) {
    return v[0].pos.y == v[1].pos.y && v[1].pos.x == v[2].pos.x && v[2].pos.y == v[3].pos.y &&
           v[3].pos.x == v[0].pos.x && v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x &&
           v[2].uv.y == v[3].uv.y && v[3].uv.x == v[0].uv.x && v[0].pos.x < v[2].pos.x &&
           v[0].pos.y < v[2].pos.y && v[0].uv.x < v[2].uv.x && v[0].uv.y < v[2].uv.y;
}

bool IsRectIndices(const ImDrawIdx* i) {
    return i[1] == i[0] + 1 && i[2] == i[0] + 2 && i[3] == i[0] && i[4] == i[0] + 2 && i[5] == i[0] + 3;
}

// Puts the rectangles of one texture's command that are drawn at their texel size on whole
// pixels at exactly that size.
void SnapCommand(ImDrawList& list, const ImDrawCmd& cmd, int textureW, int textureH) {
    const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
    ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
    std::optional<ImVec2> shift;
    for (unsigned int i = 0; i + 6 <= cmd.ElemCount; i += 3) {
        if (!IsRectIndices(idx + i)) continue;
        ImDrawVert* v = vtx + idx[i];
        if (!IsUprightRect(v)) continue;
        const float texelsW = (v[2].uv.x - v[0].uv.x) * static_cast<float>(textureW);
        const float texelsH = (v[2].uv.y - v[0].uv.y) * static_cast<float>(textureH);
        const ImVec2 min = v[0].pos, max = v[2].pos;
        if (std::fabs(max.x - min.x - texelsW) >= 1 || std::fabs(max.y - min.y - texelsH) >= 1) {
            i += 3;
            continue;
        }
        // The next glyph of a line sits the same fraction of a pixel off as the one before: it
        // moves as that one did, so that no rounding tie splits a line's even steps.
        if (!shift || !NearWhole(min.x + shift->x) || !NearWhole(min.y + shift->y))
            shift = ImVec2(std::round(min.x) - min.x, std::round(min.y) - min.y);
        const float x0 = std::round(min.x + shift->x), y0 = std::round(min.y + shift->y);
        const float x1 = x0 + std::round(texelsW), y1 = y0 + std::round(texelsH);
        v[0].pos = ImVec2(x0, y0);
        v[1].pos = ImVec2(x1, y0);
        v[2].pos = ImVec2(x1, y1);
        v[3].pos = ImVec2(x0, y1);
        i += 3;  // the rectangle's second triangle
    }
}

}  // namespace

void ToWindowSpace(ImDrawData& data, const Layout& layout, int windowW, int windowH,
                   const TextureSizeOf& textureSize) {
    const float s = layout.Scale();
    const Vec2 o = layout.Offset();
    for (int n = 0; n < data.CmdListsCount; ++n) {
        ImDrawList& list = *data.CmdLists[n];
        for (ImDrawVert& v : list.VtxBuffer) {
            v.pos.x = v.pos.x * s + o.x;
            v.pos.y = v.pos.y * s + o.y;
        }
        for (ImDrawCmd& cmd : list.CmdBuffer) {
            cmd.ClipRect = ImVec4(cmd.ClipRect.x * s + o.x, cmd.ClipRect.y * s + o.y,
                                  cmd.ClipRect.z * s + o.x, cmd.ClipRect.w * s + o.y);
            int w = 0, h = 0;
            if (!cmd.UserCallback && cmd.ElemCount > 0 && textureSize(cmd.TextureId, w, h) && w > 0 && h > 0)
                SnapCommand(list, cmd, w, h);
        }
    }
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImVec2(static_cast<float>(windowW), static_cast<float>(windowH));
    data.FramebufferScale = ImVec2(1, 1);
}

}  // namespace tq::app
