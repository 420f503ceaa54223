/*
 * Paints an active skill's plate from back to front, each layer covering the one before: fill,
 * frame, icon, caption. The caption starts at the plate's centre and moves down only if an icon
 * was really drawn, so a missing picture leaves a plain centred name.
 */
#include "app/active_plate.h"

#include <algorithm>
#include <string>

#include "app/atlas_pictures.h"
#include "app/authored_texts.h"
#include "app/rich_text_view.h"

namespace tq::app {
namespace {

// Multiplies the colour's own opacity instead of replacing it: a colour at 0.5 faded by 0.5 ends
// near 0.25.
ImU32 Faded(ImU32 c, float alpha) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    v.w *= std::clamp(alpha, 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(v);
}

}  // namespace

std::string ActiveSkillName(int k) {
    return k < 5 ? std::string(SkillData::SkillName(k).name) : std::string(texts::kCooldownResetIcon);
}

void DrawActivePlate(ViewContext& view, ImDrawList& draw, ImVec2 min, ImVec2 max, palette::Backdrop plate,
                     std::string_view caption, const palette::Ink& ink, float textSize, float alpha, int active) {
    view.fills.Add(draw, min, max, Faded(ToU32(palette::ActivePlateFill(plate)), alpha));
    FrameRect(draw, min, max, Faded(IM_COL32(60, 56, 50, 255), alpha), 1);
    ImVec2 centre((min.x + max.x) / 2, (min.y + max.y) / 2);
    // The icon above the caption where the plate is tall enough for both (never while fading).
    const float height = max.y - min.y;
    // DrawIcon is given no alpha, so an icon on a fading plate would stay solid.
    if (active >= 0 && alpha >= 0.99f) {
        // On a plate 100 wide and 60 tall with text size 16, the side is min(38, 50) = 38, and the
        // caption's centre moves from 30 to 50.5 below the top. Under 16 the icon is left out.
        const float side = std::min(height - textSize - 6, (max.x - min.x) * 0.5f);
        if (side >= 16 && DrawIcon(view, draw, "active/" + std::to_string(active),
                                   ImVec2(centre.x - side / 2, min.y + 3), side, icon_frame::kGold))
            centre.y = min.y + 3 + side + (max.y - min.y - 3 - side) / 2;
    }
    RichCaption(draw, centre, caption, palette::Faded(ink, std::clamp(alpha, 0.0f, 1.0f)), textSize, true);
}

}  // namespace tq::app
