// A hero's picture in the lists and panels: its packed portrait in a frame of its job's colour,
// else its PNG where one exists, else its job badge painted once into a texture of the size it
// is shown at.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/atlas_pictures.h"
#include "app/placeholder_art.h"
#include "app/screens.h"

namespace tq::app {

void DrawHeroPicture(ViewContext& view, ImDrawList& draw, int id, ImVec2 centre, float size) {
    if (DrawAtlasPicture(view, draw, "hero/" + std::to_string(id), centre, size)) {
        FrameRect(draw, ImVec2(centre.x - size / 2, centre.y - size / 2), ImVec2(centre.x + size / 2, centre.y + size / 2),
                  JobColor(Main::HeroJob(id)), 2);
        return;
    }
    const PictureCache::Entry& png = view.pictures.Get("HeroImg", id);
    if (png.texture) {
        const float aspect = png.height > 0 ? static_cast<float>(png.width) / png.height : 1;
        const ImVec2 half(aspect >= 1 ? size / 2 : size * aspect / 2, aspect >= 1 ? size / aspect / 2 : size / 2);
        draw.AddImage(png.texture, ImVec2(centre.x - half.x, centre.y - half.y),
                      ImVec2(centre.x + half.x, centre.y + half.y));
        return;
    }
    const std::string job = Main::HeroJob(id);
    // The atlas's own size, the screens' smallest text (12 CSS pixels on a 360-pixel-wide
    // phone): a glyph painted smaller would be resampled and lose strokes.
    const float text = look::kTextSize;
    auto paint = [&](ImDrawList& to, ImVec2 c, float side, float textSize) {
        DrawHeroBadge(to, c, side, job, 1, textSize);
    };
    const int pixels = static_cast<int>(std::lround(size * view.pixelScale));
    if (SDL_Texture* texture = view.placeholders.Get("HeroImg/" + std::to_string(id) + "/" + job, pixels,
                                                     text * view.pixelScale, paint)) {
        draw.AddImage(texture, ImVec2(centre.x - size / 2, centre.y - size / 2),
                      ImVec2(centre.x + size / 2, centre.y + size / 2));
        return;
    }
    DrawHeroBadge(draw, centre, size, job, 1, text);
}

}  // namespace tq::app
