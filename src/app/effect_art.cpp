/*
 * Draws each battle effect from a few filled shapes instead of loading an image. DrawEffectPicture
 * picks a branch by key and scales its shape from half the given size around the centre, with
 * Burst and Orb shared by several keys. Nothing is kept between calls, so movement and fading come
 * from the centre, size and alpha passed in.
 */
#include "app/effect_art.h"

#include <cmath>
#include <string>

namespace tq::app {
namespace {

constexpr float kPi = 3.14159265f;

// Alpha runs from 0 to 1 and is truncated, so 0.5 becomes 127. IM_COL32 only shifts its parts into
// place without clamping, so a value outside that range would spoil the colour.
ImU32 Rgba(int r, int g, int b, float alpha) { return IM_COL32(r, g, b, static_cast<int>(255 * alpha)); }

ImU32 Hue(float h, float alpha) {
    float r, g, b;
    ImGui::ColorConvertHSVtoRGB(h, 0.6f, 1.0f, r, g, b);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, alpha));
}

// Builds a star from one triangle per point, with its tip at the full radius and its base corners
// at 0.35 of it, half a step to either side. With 8 points the tips are 45 degrees apart and the
// corners 22.5 degrees from each tip, so neighbours share a corner.
void Burst(ImDrawList& draw, ImVec2 c, float radius, int points, ImU32 fill) {
    for (int i = 0; i < points; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        const float w = kPi / static_cast<float>(points);
        draw.AddTriangleFilled(ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a)),
                               ImVec2(c.x + radius * 0.35f * std::cos(a + w), c.y + radius * 0.35f * std::sin(a + w)),
                               ImVec2(c.x + radius * 0.35f * std::cos(a - w), c.y + radius * 0.35f * std::sin(a - w)),
                               fill);
    }
    // Slightly wider than the 0.35 of the base corners, so the disc fills the middle that the
    // triangles leave open.
    draw.AddCircleFilled(c, radius * 0.36f, fill, 12);
}

void Orb(ImDrawList& draw, ImVec2 c, float radius, ImU32 outer, ImU32 inner) {
    draw.AddCircleFilled(c, radius, outer, 16);
    draw.AddCircleFilled(ImVec2(c.x - radius * 0.2f, c.y - radius * 0.2f), radius * 0.5f, inner, 12);
}

}  // namespace

bool DrawEffectPicture(ImDrawList& draw, ImVec2 c, float size, std::string_view key, int index, float alpha) {
    const float r = size / 2;
    if (key == "BulletImg") {
        // Steps of 37 degrees give neighbouring indices clearly different hues: 1 gives 37, 2
        // gives 74, and 10 wraps from 370 to 10.
        Orb(draw, c, r * 0.55f, Hue(static_cast<float>((index * 37) % 360) / 360.0f, alpha), Rgba(255, 255, 255, alpha));
    } else if (key == "HitImg" || key == "HitImgL") {
        Burst(draw, c, r, key == "HitImgL" ? 10 : 8, key == "HitImgL" ? Rgba(255, 240, 160, alpha) : Rgba(255, 200, 90, alpha));
    } else if (key == "SlashSprite" || key == "ClawSprite") {
        const bool claw = key == "ClawSprite";
        // A claw is three parallel strokes, with k from -1 to 1 shifting each by 0.35 of r; a
        // slash is the single stroke at k = 0.
        for (int k = claw ? -1 : 0; k <= (claw ? 1 : 0); ++k) {
            const float o = static_cast<float>(k) * r * 0.35f;
            // A thin band rising from lower left to upper right.
            draw.AddQuadFilled(ImVec2(c.x - r + o, c.y + r * 0.5f), ImVec2(c.x - r + o + r * 0.12f, c.y + r * 0.62f),
                               ImVec2(c.x + r + o, c.y - r * 0.5f), ImVec2(c.x + r + o - r * 0.12f, c.y - r * 0.62f),
                               claw ? Rgba(230, 60, 60, alpha) : Rgba(245, 245, 255, alpha));
        }
    } else if (key == "LightningImg") {
        // Drawn down the whole picture; the fill reveals it from the top.
        const float w = size * 0.25f;
        const ImVec2 pts[] = {{c.x + w * 0.2f, c.y - r * 4}, {c.x - w, c.y - r}, {c.x + w * 0.3f, c.y - r * 0.8f},
                              {c.x - w * 0.5f, c.y + r * 4}};
        draw.AddPolyline(pts, 4, Rgba(255, 250, 140, alpha), ImDrawFlags_None, w * 0.5f);
    } else if (key == "PoisonBubbleImg") {
        Orb(draw, c, r * 0.45f, Rgba(150, 70, 200, alpha), Rgba(220, 180, 255, alpha));
    } else if (key == "FireballSprite" || key == "DarkFireballSprite") {
        const bool dark = key == "DarkFireballSprite";
        Orb(draw, c, r * 0.6f, dark ? Rgba(110, 40, 160, alpha) : Rgba(250, 110, 30, alpha),
            dark ? Rgba(200, 120, 255, alpha) : Rgba(255, 230, 90, alpha));
    } else if (key == "Rock") {
        draw.AddQuadFilled(ImVec2(c.x - r * 0.6f, c.y), ImVec2(c.x - r * 0.1f, c.y - r * 0.55f),
                           ImVec2(c.x + r * 0.6f, c.y - r * 0.1f), ImVec2(c.x + r * 0.2f, c.y + r * 0.5f), Rgba(140, 125, 110, alpha));
    } else if (key == "CycloneSprite") {
        // The ring radii are 0.25, 0.43 and 0.61 of r.
        for (int k = 0; k < 3; ++k)
            draw.AddCircle(c, r * (0.25f + 0.18f * static_cast<float>(k)), Rgba(170, 240, 200, alpha), 20, 3);
    } else if (key == "BubbleSprite") {
        draw.AddCircle(c, r * 0.5f, Rgba(150, 210, 255, alpha), 20, 3);
        draw.AddCircleFilled(ImVec2(c.x - r * 0.18f, c.y - r * 0.18f), r * 0.1f, Rgba(240, 250, 255, alpha), 8);
    } else if (key == "LeafBlade") {
        draw.AddQuadFilled(ImVec2(c.x - r * 0.7f, c.y), ImVec2(c.x, c.y - r * 0.25f), ImVec2(c.x + r * 0.7f, c.y),
                           ImVec2(c.x, c.y + r * 0.25f), Rgba(90, 200, 80, alpha));
    } else if (key == "SnowImg") {
        Burst(draw, c, r * 0.5f, 6, Rgba(235, 245, 255, alpha));
    } else if (key == "StarImg") {
        Burst(draw, c, r * 0.55f, 5, Rgba(255, 230, 90, alpha));
    } else if (key == "SakuraImg") {
        // Five overlapping discs, 72 degrees apart, form the petals.
        for (int k = 0; k < 5; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / 5;
            draw.AddCircleFilled(ImVec2(c.x + r * 0.25f * std::cos(a), c.y + r * 0.25f * std::sin(a)), r * 0.2f,
                                 Rgba(255, 180, 210, alpha), 10);
        }
    } else if (key.starts_with("MusicATKImg")) {
        // Matched by prefix, so any suffix gives the same note. The head reaches 0.05 of r right
        // of the centre and the stem starts at 0.02, so the two join.
        draw.AddCircleFilled(ImVec2(c.x - r * 0.15f, c.y + r * 0.25f), r * 0.2f, Rgba(120, 160, 255, alpha), 10);
        draw.AddRectFilled(ImVec2(c.x + r * 0.02f, c.y - r * 0.45f), ImVec2(c.x + r * 0.1f, c.y + r * 0.25f),
                           Rgba(120, 160, 255, alpha));
    } else if (key.starts_with("SweetATKImg")) {
        Orb(draw, c, r * 0.35f, Rgba(255, 140, 180, alpha), Rgba(255, 240, 200, alpha));
    } else if (key == "FreezeWave") {
        // The stroke is centred on its radius, so the ring covers 0.84 to 0.96 of r and leaves a
        // gap around the fainter disc inside.
        draw.AddCircle(c, r * 0.9f, Rgba(150, 230, 255, alpha), 32, r * 0.12f);
        draw.AddCircleFilled(c, r * 0.6f, Rgba(200, 245, 255, alpha * 0.35f), 32);
    } else {
        // Nothing has been drawn at this point, so the caller can still handle the key another
        // way.
        return false;
    }
    return true;
}

}  // namespace tq::app
