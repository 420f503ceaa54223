#pragma once
#include <imgui.h>

#include <deque>

#include "app/logic/layout.h"

struct SDL_Renderer;

namespace tq::app {

// Large rectangles of one colour (backgrounds, panels) go to the renderer's rectangle fill
// instead of through triangles: the software renderer fills a rectangle row by row at memory
// speed but rasterises a triangle pixel by pixel, many times slower over a whole screen. Each
// fill is a callback in its draw list, so it keeps its place among the other drawing.
class FastFills {
public:
    // Forgets the previous frame's fills; they must not be drawn any more.
    void BeginFrame(SDL_Renderer* renderer, const Layout& layout);
    // A rectangle in logical units, clipped like the list's other drawing.
    void Add(ImDrawList& draw, ImVec2 min, ImVec2 max, ImU32 colour);

private:
    struct Fill {
        const FastFills* owner;
        ImVec2 min, max;
        ImU32 colour;
    };
    static void Run(const ImDrawList* list, const ImDrawCmd* cmd);

    SDL_Renderer* renderer_ = nullptr;
    Layout layout_;
    std::deque<Fill> fills_;  // stable addresses for the callbacks
};

}  // namespace tq::app
