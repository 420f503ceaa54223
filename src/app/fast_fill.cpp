/*
 * Queues rectangles while the frame is built and paints them when its draw list is rendered. Add
 * stores a fill in logical units and plants a callback; Run then scales it to window pixels, clips
 * it and fills it through SDL. BeginFrame must come before the frame's first Add, since Run uses
 * the renderer and layout stored there.
 */
#include "app/fast_fill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tq::app {

void FastFills::BeginFrame(SDL_Renderer* renderer, const Layout& layout) {
    renderer_ = renderer;
    layout_ = layout;
    fills_.clear();
}

void FastFills::Add(ImDrawList& draw, ImVec2 min, ImVec2 max, ImU32 colour) {
    fills_.push_back({this, min, max, colour});
    // The callback keeps this pointer until rendering; push_back on a deque does not move earlier
    // elements.
    draw.AddCallback(&FastFills::Run, &fills_.back());
}

void FastFills::Run(const ImDrawList*, const ImDrawCmd* cmd) {
    const Fill& fill = *static_cast<const Fill*>(cmd->UserCallbackData);
    const FastFills& self = *fill.owner;
    // The command's clip rectangle is already in window pixels; the fill is logical.
    const Vec2 a = self.layout_.ToWindow({fill.min.x, fill.min.y});
    const Vec2 b = self.layout_.ToWindow({fill.max.x, fill.max.y});
    const float x0 = std::max(a.x, cmd->ClipRect.x);
    const float y0 = std::max(a.y, cmd->ClipRect.y);
    const float x1 = std::min(b.x, cmd->ClipRect.z);
    const float y1 = std::min(b.y, cmd->ClipRect.w);
    if (x1 <= x0 || y1 <= y0) return;
    // Edges are rounded rather than the size, so fills that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, and a neighbour starting at 20.6 also starts at 21.
    const SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                     static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
                     static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
    const ImU32 c = fill.colour;
    const Uint8 alpha = static_cast<Uint8>((c >> IM_COL32_A_SHIFT) & 0xFF);
    // The rectangle is already cut to the command's clip, so a clip left by earlier drawing must
    // not cut it again.
    SDL_RenderSetClipRect(self.renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(self.renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(self.renderer_, (c >> IM_COL32_R_SHIFT) & 0xFF,
                           (c >> IM_COL32_G_SHIFT) & 0xFF, (c >> IM_COL32_B_SHIFT) & 0xFF, alpha);
    SDL_RenderFillRect(self.renderer_, &r);
}

}  // namespace tq::app
