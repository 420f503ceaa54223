#include "app/atlas_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/picture_atlas.h"
#include "app/placeholder_art.h"
#include "app/screens.h"

namespace tq::app {
namespace {

ImU32 WithAlpha(ImU32 c, float alpha) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    v.w *= alpha;
    return ImGui::ColorConvertFloat4ToU32(v);
}

// Grey takes the plain average of the three channels and darkens it to 80%: 0xFF0000 gives 1/3 *
// 0.8, about 0.267, so 68 in each channel. The result stays opaque.
ImU32 Plate(uint32_t rgb, bool grey) {
    const ImU32 c = IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
    if (!grey) return c;
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    const float l = (v.x + v.y + v.z) / 3;
    return ImGui::ColorConvertFloat4ToU32(ImVec4(l * 0.8f, l * 0.8f, l * 0.8f, 1));
}

}  // namespace

bool DrawAtlasPicture(ViewContext& view, ImDrawList& draw, std::string_view key, ImVec2 centre, float size,
                      ImU32 tint, float degrees) {
    PictureAtlas& atlas = view.pictures.Atlas();
    const PictureAtlas::Lookup found = atlas.Find(key, size * view.pixelScale);
    if (!found.picture.texture) {
        atlas.CountFallback(key, found.pending);
        return false;
    }
    const AtlasPlace& p = *found.picture.place;
    // Units per atlas pixel, chosen so that the longer side spans size * scale. A 200x100 picture
    // with scale 0.9 in a square of 100 gets 0.45 and is drawn 90x45.
    const float side = size * p.scale / static_cast<float>(std::max(p.w, p.h));
    const ImVec2 half(static_cast<float>(p.w) * side / 2, static_cast<float>(p.h) * side / 2);
    const ImVec2 uv0 = found.picture.uv0, uv1 = found.picture.uv1;
    if (degrees == 0) {
        draw.AddImage(found.picture.texture, ImVec2(centre.x - half.x, centre.y - half.y),
                      ImVec2(centre.x + half.x, centre.y + half.y), uv0, uv1, tint);
        return true;
    }
    // Screen y grows downwards, so a counter-clockwise turn is a negative screen angle.
    const float r = -degrees / 57.29578f;
    const float cs = std::cos(r), sn = std::sin(r);
    auto at = [&](float x, float y) { return ImVec2(centre.x + x * cs - y * sn, centre.y + x * sn + y * cs); };
    // Corners run clockwise from the top left and the texture coordinates follow the same order;
    // changing one list alone would mirror or twist the picture.
    draw.AddImageQuad(found.picture.texture, at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y),
                      at(-half.x, half.y), uv0, ImVec2(uv1.x, uv0.y), uv1, ImVec2(uv0.x, uv1.y), tint);
    return true;
}

bool DrawIcon(PictureAtlas& atlas, float pixelScale, ImDrawList& draw, std::string_view key, ImVec2 min,
              float size, ImU32 frame, bool grey) {
    // The silhouette fills most of the plate; its size picks the atlas's crispest copy.
    const float inner = size * 0.8f;
    const PictureAtlas::Lookup found = atlas.Find(key, inner * pixelScale);
    if (!found.picture.texture) {
        atlas.CountFallback(key, found.pending);
        return false;
    }
    const ImVec2 max(min.x + size, min.y + size);
    // Rounded to whole window pixels, but at least 1.5 units: size 40 at scale 2 gives 5.6,
    // rounded to 6 pixels, so 3 units.
    const float border = std::max(1.5f, std::round(size * 0.07f * pixelScale) / pixelScale);
    const float rounding = size * 0.16f;
    draw.AddRectFilled(min, max, grey ? WithAlpha(frame, 0.5f) : frame, rounding);
    // Covers all of the frame's square but its border. The radius shrinks by the border so the
    // band keeps its width round the corners, and stops at zero for tiny icons.
    draw.AddRectFilled(ImVec2(min.x + border, min.y + border), ImVec2(max.x - border, max.y - border),
                       Plate(found.picture.place->tint, grey), std::max(0.0f, rounding - border));
    const ImVec2 c((min.x + max.x) / 2, (min.y + max.y) / 2);
    // Snapped to whole window pixels: the software renderer samples the nearest texel.
    const float px = std::round(inner * pixelScale) / pixelScale;
    // The corner is rounded as well as the side, so both edges land on whole pixels; the
    // silhouette may sit up to half a pixel off centre.
    const ImVec2 at(std::round((c.x - px / 2) * pixelScale) / pixelScale, std::round((c.y - px / 2) * pixelScale) / pixelScale);
    draw.AddImage(found.picture.texture, at, ImVec2(at.x + px, at.y + px), found.picture.uv0, found.picture.uv1,
                  grey ? IM_COL32(200, 200, 200, 200) : IM_COL32_WHITE);
    return true;
}

bool DrawIcon(ViewContext& view, ImDrawList& draw, std::string_view key, ImVec2 min, float size, ImU32 frame,
              bool grey) {
    return DrawIcon(view.pictures.Atlas(), view.pixelScale, draw, key, min, size, frame, grey);
}

// An index of zero or more decides alone, and 8 or above gives no key; the name is read only when
// the index is negative.
std::string SpriteKey(const RichSpan& sprite) {
    if (sprite.spriteIndex == 0) return "currency/Yabou";
    if (sprite.spriteIndex >= 1 && sprite.spriteIndex <= 7) return "currency/stone" + std::to_string(sprite.spriteIndex);
    if (sprite.spriteIndex >= 0) return {};
    const std::string_view name = sprite.spriteName;
    // The fourth character is not checked to be a digit; an unknown box key simply fails the atlas
    // lookup.
    if (name.size() == 4 && name.starts_with("Box")) return "box/" + std::string(name.substr(3));
    for (std::string_view known : {"Yabou", "Leader", "Ae", "Exp", "Sp1", "Sp2"})
        if (name == known) return "currency/" + std::string(name);
    return {};
}

void SetTextSpritePictures(PictureAtlas* atlas) { ImGui::GetIO().UserData = atlas; }

void DrawTextSprite(ImDrawList& draw, ImVec2 topLeft, float size, const RichSpan& sprite) {
    // The user data is an untyped pointer, so nothing else may store another type there.
    auto* atlas = ImGui::GetCurrentContext() ? static_cast<PictureAtlas*>(ImGui::GetIO().UserData) : nullptr;
    const std::string key = atlas ? SpriteKey(sprite) : std::string();
    // A non-empty key implies a non-null atlas, so this test must come before the dereference.
    if (!key.empty() && DrawIcon(*atlas, atlas->PixelScale(), draw, key, topLeft, size, icon_frame::kGold))
        return;
    DrawSpriteIcon(draw, topLeft, size, sprite);
}

namespace icon_frame {

ImU32 SkillTab(int tab) {
    static constexpr std::array<ImU32, 6> kTabs = {kGold, kGold, IM_COL32(110, 190, 100, 255),
                                                   IM_COL32(150, 170, 200, 255), IM_COL32(220, 100, 90, 255),
                                                   IM_COL32(150, 130, 230, 255)};
    // Out-of-range tabs take the nearest entry: -3 reads entry 0, 9 reads entry 5.
    return kTabs[static_cast<size_t>(std::clamp(tab, 0, 5))];
}

ImU32 StoneTab(int kind) {
    // The tome stones' own colours, as their inline marks show them.
    static constexpr std::array<ImU32, 8> kKinds = {
        kGold, IM_COL32(90, 140, 255, 255), IM_COL32(240, 90, 90, 255), IM_COL32(90, 200, 110, 255),
        IM_COL32(240, 200, 70, 255), IM_COL32(230, 120, 200, 255), IM_COL32(120, 220, 220, 255),
        IM_COL32(230, 230, 230, 255)};
    return kKinds[static_cast<size_t>(std::clamp(kind, 0, 7))];
}

}  // namespace icon_frame

}  // namespace tq::app
