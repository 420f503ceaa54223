#include "app/placeholder_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/palette.h"
#include "app/rich_text_view.h"

namespace tq::app {
namespace {

constexpr float kPi = 3.14159265f;

// 32-bit FNV-1a. The arithmetic is unsigned, so overflow wraps by definition, and reading bytes as
// unsigned char gives non-ASCII names the same hash whether or not plain char is signed.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

ImU32 Hsv(float h, float s, float v, float alpha) {
    float r, g, b;
    ImGui::ColorConvertHSVtoRGB(h, s, v, r, g, b);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, alpha));
}

// Scales the alpha the colour already has instead of replacing it.
ImU32 WithAlpha(ImU32 c, float alpha) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    v.w *= alpha;
    return ImGui::ColorConvertFloat4ToU32(v);
}

ImU32 ImColour(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

void CentredText(ImDrawList& draw, ImVec2 centre, float size, ImU32 colour, std::string_view s) {
    ImFont* font = ImGui::GetFont();
    // The end pointer is passed because a string_view need not end in a null; wrap width 0 keeps
    // the text on one line.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, s.data(), s.data() + s.size());
    draw.AddText(font, size, ImVec2(centre.x - extent.x / 2, centre.y - extent.y / 2), colour,
                 s.data(), s.data() + s.size());
}

// A job name reads on a badge of any hue on the battle texts' outline: a stroke all round, one
// unit wide at the body size and as much wider as the name is written larger.
void OutlinedText(ImDrawList& draw, ImVec2 centre, float size, float alpha, std::string_view s) {
    // Size 36 gets a stroke of 2; size 12 would get 0.67 and is raised to 1 below.
    constexpr float kStrokePerSize = 1.0f / 18;
    OutlinedCaption(draw, centre, s, palette::OnOutline(battle_text::kTemplate, alpha), size, true,
                    std::max(1.0f, size * kStrokePerSize));
}

// Inline icons of the game's texts: the currencies by name, tome stone kinds by index.
struct IconArt {
    std::string_view name;
    ImU32 colour;
    int corners;  // 0 = circle, 4 = diamond, 5 = star
};
// Entry 0 must stay the star's: DrawSpriteIcon also takes its colour for sprite index 0.
constexpr std::array kNamedIcons = {
    IconArt{"Yabou", IM_COL32(170, 80, 220, 255), 5},   // Ambition: a violet star
    IconArt{"Leader", IM_COL32(240, 150, 40, 255), 0},  // Leadership: an orange coin
    IconArt{"Ae", IM_COL32(80, 210, 230, 255), 0},      // Aether: a cyan drop
    IconArt{"Box0", IM_COL32(170, 110, 60, 255), 4},    // treasure box
    IconArt{"Box2", IM_COL32(230, 190, 70, 255), 4},    // golden treasure box
    IconArt{"Sp1", IM_COL32(240, 210, 60, 255), 6},     // Orichalcum
    IconArt{"Sp2", IM_COL32(200, 200, 215, 255), 0},    // small badge
};
// Index 0 is Ambition; 1..7 the seven tome stone kinds.
constexpr std::array<ImU32, 8> kIndexedIcons = {
    IM_COL32(170, 80, 220, 255), IM_COL32(90, 140, 255, 255), IM_COL32(240, 90, 90, 255),
    IM_COL32(90, 200, 110, 255), IM_COL32(240, 200, 70, 255), IM_COL32(230, 120, 200, 255),
    IM_COL32(120, 220, 220, 255), IM_COL32(230, 230, 230, 255),
};

// Fewer than three corners means a circle, and an edgeWidth of 0 leaves out the outline.
void Polygon(ImDrawList& draw, ImVec2 c, float radius, int corners, ImU32 fill, ImU32 edge,
             float edgeWidth) {
    if (corners < 3) {
        draw.AddCircleFilled(c, radius, fill, 24);
        if (edgeWidth > 0) draw.AddCircle(c, radius, edge, 24, edgeWidth);
        return;
    }
    std::array<ImVec2, 8> points{};
    // The point buffer holds eight, so a larger count is cut to an octagon.
    corners = std::min(corners, 8);
    for (int i = 0; i < corners; ++i) {
        // Starting at -90 degrees puts the first corner on top, which makes four corners a diamond
        // and not an upright square. Angles grow clockwise on screen because y points down, the
        // winding ImGui expects for its smoothed fills.
        const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        points[i] = ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
    }
    draw.AddConvexPolyFilled(points.data(), corners, fill);
    if (edgeWidth > 0) draw.AddPolyline(points.data(), corners, edge, ImDrawFlags_Closed, edgeWidth);
}

void Star(ImDrawList& draw, ImVec2 c, float radius, ImU32 fill) {
    // Five triangles from the centre: concave shapes are not filled in one call.
    for (int i = 0; i < 5; ++i) {
        // Tips stand 72 degrees apart, with the notches 36 degrees to either side at 0.45 of the
        // radius, so neighbouring points share a notch. Each point is filled as two triangles that
        // meet along the line between its notches.
        const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
        const float l = a - kPi / 5;
        const float r = a + kPi / 5;
        const ImVec2 tip(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
        const ImVec2 left(c.x + radius * 0.45f * std::cos(l), c.y + radius * 0.45f * std::sin(l));
        const ImVec2 right(c.x + radius * 0.45f * std::cos(r), c.y + radius * 0.45f * std::sin(r));
        draw.AddTriangleFilled(tip, right, left, fill);
        draw.AddTriangleFilled(c, left, right, fill);
    }
}

}  // namespace

ImU32 JobColor(std::string_view jobName) {
    // The hash is reduced to whole degrees, so two different names can share a hue.
    const float hue = static_cast<float>(Fnv1a(jobName) % 360) / 360.0f;
    return Hsv(hue, 0.55f, 0.80f, 1.0f);
}

void DrawHeroBadge(ImDrawList& draw, ImVec2 centre, float size, std::string_view jobName,
                   float alpha, float textSize) {
    const float half = size / 2;
    const ImVec2 min(centre.x - half, centre.y - half);
    const ImVec2 max(centre.x + half, centre.y + half);
    draw.AddRectFilled(min, max, WithAlpha(JobColor(jobName), alpha), size * 0.22f);
    draw.AddRect(min, max, IM_COL32(255, 255, 255, static_cast<int>(200 * alpha)), size * 0.22f,
                 0, 2.0f);
    // Up to three characters on one line, longer names on two.
    if (jobName.size() <= 9) {
        // The length is in bytes: three Chinese characters take nine in UTF-8, while a Latin name
        // fills that with nine letters.
        OutlinedText(draw, centre, textSize, alpha, jobName);
    } else {
        // Split near the middle, on a character boundary.
        size_t cut = jobName.size() / 2;
        while (cut > 0 && (static_cast<unsigned char>(jobName[cut]) & 0xC0) == 0x80) --cut;
        // For five three-byte characters, 15 bytes, cut starts at 7, inside the third character,
        // and steps back to 6: two characters go above and three below.
        OutlinedText(draw, ImVec2(centre.x, centre.y - textSize * 0.55f), textSize, alpha, jobName.substr(0, cut));
        OutlinedText(draw, ImVec2(centre.x, centre.y + textSize * 0.55f), textSize, alpha, jobName.substr(cut));
    }
}

void DrawBossShape(ImDrawList& draw, ImVec2 centre, float size, int pictureIndex, float alpha) {
    const float radius = size / 2;
    const ImU32 edge = IM_COL32(255, 255, 255, static_cast<int>(220 * alpha));
    // Negative indices take this path too, so the modulo arithmetic below sees positive numbers
    // only.
    if (pictureIndex <= 0) {
        const ImVec2 min(centre.x - radius * 0.8f, centre.y - radius * 0.8f);
        const ImVec2 max(centre.x + radius * 0.8f, centre.y + radius * 0.8f);
        draw.AddRectFilled(min, max, ImColour(palette::WithAlpha(palette::kUnknownBoss, alpha)), 6);
        draw.AddRect(min, max, edge, 6, 0, 2);
        CentredText(draw, centre, size * 0.5f, ImColour(palette::Faded(palette::boss::kUnknownMark, alpha).colour), "?");
        return;
    }
    // Hues spread by the golden ratio so neighbouring pictures differ clearly.
    const float hue = std::fmod(static_cast<float>(pictureIndex) * 0.618034f, 1.0f);
    const ImU32 fill = Hsv(hue, 0.65f, 0.75f, alpha);
    // Half a turn round the colour wheel from the fill, paler and brighter, so that the core
    // stands out.
    const ImU32 inner = Hsv(std::fmod(hue + 0.5f, 1.0f), 0.45f, 0.95f, alpha);
    // Kinds 0 to 4 give 3 to 7 corners, 5 a circle and 6 a star. Index 12 has kind 5, a circle,
    // and 12 / 7 = 1 gives its core four corners. Outline and core together repeat after 28
    // indices, and from there the hue alone tells pictures apart.
    const int kind = pictureIndex % 7;
    if (kind == 6) {
        Star(draw, centre, radius, fill);
    } else {
        Polygon(draw, centre, radius, kind == 5 ? 0 : kind + 3, fill, edge, 2.5f);
    }
    // A core mark whose corners follow the index too, so two pictures of one shape still differ.
    Polygon(draw, centre, radius * 0.32f, (pictureIndex / 7) % 4 + 3, inner, edge, 0);
}

void DrawNamedPlaceholder(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view key,
                          int index, float alpha) {
    // The index is made unsigned so that a negative one wraps and the remainder stays within 0 to
    // 359. One step of index normally turns the hue by 37 degrees.
    const float hue = static_cast<float>((Fnv1a(key) + static_cast<uint32_t>(index) * 37u) % 360) / 360.0f;
    draw.AddRectFilled(min, max, Hsv(hue, 0.5f, 0.7f, alpha * 0.8f), 4);
    draw.AddRect(min, max, IM_COL32(255, 255, 255, static_cast<int>(160 * alpha)), 4, 0, 2);
}

// A sprite index of 0 or more decides the icon alone; the name is looked at only when the index is
// negative. Whatever matches neither table becomes a hollow grey square, so an unknown icon still
// shows in its place.
void DrawSpriteIcon(ImDrawList& draw, ImVec2 topLeft, float size, const RichSpan& sprite) {
    const ImVec2 c(topLeft.x + size / 2, topLeft.y + size / 2);
    // Leaves a margin of 8% on each side: at size 20 the radius is 8.4 and the margin 1.6.
    const float r = size * 0.42f;
    const ImU32 edge = IM_COL32(30, 30, 30, 200);
    if (sprite.spriteIndex >= 0) {
        if (sprite.spriteIndex == 0) {
            Star(draw, c, r, kNamedIcons[0].colour);
        } else if (sprite.spriteIndex < static_cast<int>(kIndexedIcons.size())) {
            Polygon(draw, c, r, 4, kIndexedIcons[sprite.spriteIndex], edge, 1);
        } else {
            draw.AddRect(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), IM_COL32(160, 160, 160, 255));
        }
        return;
    }
    for (const IconArt& icon : kNamedIcons) {
        if (icon.name != sprite.spriteName) continue;
        // Stars are picked out here because Polygon would draw five corners as a pentagon.
        if (icon.corners == 5) {
            Star(draw, c, r, icon.colour);
        } else {
            Polygon(draw, c, r, icon.corners, icon.colour, edge, 1);
        }
        return;
    }
    draw.AddRect(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), IM_COL32(160, 160, 160, 255));
}

}  // namespace tq::app
