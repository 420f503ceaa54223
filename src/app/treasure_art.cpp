/*
 * Draws a treasure's picture as a tappable square, trying three sources in turn: the atlas icon
 * named by TreasureAtlasKey, a PNG from the picture cache, then a painted tile. The invisible
 * button is submitted before any drawing, so the tap result is the same whichever source is used.
 * The tile goes through a texture cache under a key that holds what its painting depends on, and
 * is painted straight into the window when the cache gives no texture. RarityColor supplies the
 * frame colour for all three.
 */
#include "app/treasure_art.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/atlas_pictures.h"

namespace tq::app {
namespace {

constexpr float kPi = 3.14159265f;

// All three inputs run from 0 to 1, hue included, and the result is opaque.
ImU32 Hsv(float h, float s, float v) {
    float r, g, b;
    ImGui::ColorConvertHSVtoRGB(h, s, v, r, g, b);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, 1));
}

// The first UTF-8 character of a text.
std::string_view FirstCharacter(std::string_view s) {
    if (s.empty()) return s;
    // Starting at 1 takes the lead byte unconditionally; the loop then adds the continuation bytes
    // (10xxxxxx), so a three-byte Chinese character gives n = 3 and is not cut in half.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return s.substr(0, n);
}

void Mark(ImDrawList& draw, ImVec2 c, float radius, int corners, ImU32 fill) {
    // Fewer than three corners make no polygon, so such a count, the 0 from PaintTreasure
    // included, means a disc.
    if (corners < 3) {
        draw.AddCircleFilled(c, radius, fill, 24);
        return;
    }
    // Room for eight corners; PaintTreasure asks for seven at most, and a larger count needs a
    // larger array.
    std::array<ImVec2, 8> points{};
    for (int i = 0; i < corners; ++i) {
        // Screen y grows downward, so -kPi / 2 puts the first corner at the top and the rest
        // follow clockwise, the order ImGui's anti-aliased fill expects. Four corners fall at -90,
        // 0, 90 and 180 degrees, a diamond.
        const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        points[static_cast<size_t>(i)] = ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
    }
    draw.AddConvexPolyFilled(points.data(), corners, fill);
}

// Authored placeholder: hue and mark from the picture's number (the special pictures in fixed
// colours), the first character of the name in the middle.
void PaintTreasure(ImDrawList& draw, ImVec2 c, float side, float textSize, const TreasurePicture& picture,
                   int32_t frame, std::string_view label) {
    const bool special = picture.table == "TreasureImgSp";
    // The offset keeps the two numbered tables apart: index 3 is key 3 in one and 1003 in the
    // other, as in TreasureAtlasKey.
    const int key = picture.index + (picture.table == "TreasureImg1000" ? 1000 : 0);
    // Steps of the golden ratio spread neighbouring keys round the colour wheel: keys 1, 2 and 3
    // give hues of about 0.62, 0.24 and 0.85.
    const float hue = special ? (picture.index == 0 ? 0.78f : picture.index == 1 ? 0.13f : 0.6f)
                              : std::fmod(static_cast<float>(key) * 0.618034f, 1.0f);
    const float half = side / 2;
    const ImVec2 min(c.x - half, c.y - half), max(c.x + half, c.y + half);
    const float border = std::max(2.0f, side * 0.06f);
    // The frame is a full square in the rarity's colour; the smaller tile drawn over it leaves
    // just the border showing.
    draw.AddRectFilled(min, max, RarityColor(frame), side * 0.12f);
    draw.AddRectFilled(ImVec2(min.x + border, min.y + border), ImVec2(max.x - border, max.y - border),
                       Hsv(hue, 0.35f, 0.35f), side * 0.1f);
    // Ordinary keys give 3 to 7 corners: key 1003 has remainder 3, hence a hexagon.
    const int corners = special ? (picture.index == 0 ? 4 : picture.index == 1 ? 6 : 0) : 3 + key % 5;
    Mark(draw, c, side * 0.3f, corners, Hsv(hue, special ? 0.55f : 0.5f, 0.85f));
    const std::string_view ch = FirstCharacter(label);
    ImFont* font = ImGui::GetFont();
    // At the atlas's own size, so the character stays sharp, on a dark disc over the mark.
    const float size = textSize;
    // The huge maximum width and the wrap width of 0 measure the character without clipping or
    // wrapping.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, ch.data(), ch.data() + ch.size());
    const ImVec2 at(c.x - extent.x / 2, c.y - extent.y / 2);
    draw.AddCircleFilled(c, size * 0.78f, Packed(palette::kLetterDisc), 24);
    draw.AddText(font, size, at, ToU32(palette::treasure::kLetter), ch.data(), ch.data() + ch.size());
}

}  // namespace

std::string TreasureAtlasKey(const TreasurePicture& picture) {
    if (picture.table == "TreasureImg") return "treasure/" + std::to_string(picture.index);
    if (picture.table == "TreasureImg1000") return "treasure/" + std::to_string(1000 + picture.index);
    if (picture.table == "TreasureImgSp") {
        // The summon card and the two rare items.
        static constexpr const char* kSpecial[] = {"currency/card", "currency/Sp1", "currency/Sp2"};
        // The range check guards the array; other indices fall through to the empty key.
        if (picture.index >= 0 && picture.index <= 2) return kSpecial[picture.index];
    }
    return {};
}

// A frame outside 1 to 3, -1 included, takes entry 0, so a negative number never reaches the cast
// to size_t.
ImU32 RarityColor(int32_t frame) {
    // N and the plain frame grey, R blue, SR violet, UR gold.
    return Packed(palette::kRarities[static_cast<size_t>(frame >= 1 && frame <= 3 ? frame : 0)]);
}

bool TreasurePictureButton(ViewContext& view, const char* id, ImVec2 min, float size,
                           const TreasurePicture& picture, int32_t frame, std::string_view label) {
    // `min` is relative to the window while the draw list wants screen coordinates, so the
    // position is read back before the button moves the cursor.
    ImGui::SetCursorPos(min);
    const ImVec2 screen = ImGui::GetCursorScreenPos();
    // The hover checks below refer to the last item submitted, so this button must stay that item.
    const bool tapped = ImGui::InvisibleButton(id, ImVec2(size, size));
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 max(screen.x + size, screen.y + size);
    if (DrawIcon(view, draw, TreasureAtlasKey(picture), screen, size, RarityColor(frame))) {
        if (ImGui::IsItemHovered()) draw.AddRect(screen, max, IM_COL32(255, 255, 255, 160), size * 0.16f, 0, 2);
        return tapped;
    }
    const PictureCache::Entry& png = view.pictures.Get(picture.table, picture.index);
    if (png.texture) {
        draw.AddRectFilled(screen, max, RarityColor(frame), size * 0.12f);
        const float inset = std::max(2.0f, size * 0.06f);
        draw.AddImage(png.texture, ImVec2(screen.x + inset, screen.y + inset), ImVec2(max.x - inset, max.y - inset));
        return tapped;
    }
    // Painted once into a texture of its pixel size (the software renderer copies it fast).
    const int pixels = static_cast<int>(std::lround(size * view.pixelScale));
    const float text = look::kTextSize * view.pixelScale;
    // Table, index, frame and label are what the painting reads, so pictures that differ in one of
    // them don't share a texture. Pixel size and text size are passed separately.
    const std::string key = "treasure/" + picture.table + "/" + std::to_string(picture.index) + "/" +
                            std::to_string(frame) + "/" + std::string(label);
    // Captures by reference, so it may run only while this call lasts.
    auto paint = [&](ImDrawList& to, ImVec2 c, float side, float textSize) {
        PaintTreasure(to, c, side, textSize, picture, frame, label);
    };
    if (SDL_Texture* texture = view.placeholders.Get(key, pixels, text, paint)) {
        draw.AddImage(texture, screen, max);
    } else {
        // The window's draw list works in logical units, so here the sizes go in without
        // pixelScale.
        PaintTreasure(draw, ImVec2(screen.x + size / 2, screen.y + size / 2), size, look::kTextSize, picture,
                      frame, label);
    }
    if (ImGui::IsItemHovered()) draw.AddRect(screen, max, IM_COL32(255, 255, 255, 160), size * 0.12f, 0, 2);
    return tapped;
}

}  // namespace tq::app
