#include "app/active_plate.h"

#include <algorithm>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"

namespace tq::app {
namespace {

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
                     std::string_view caption, const palette::Ink& ink, float textSize, float alpha) {
    view.fills.Add(draw, min, max, Faded(ToU32(palette::ActivePlateFill(plate)), alpha));
    FrameRect(draw, min, max, Faded(IM_COL32(60, 56, 50, 255), alpha), 1);
    RichCaption(draw, ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2), caption,
                palette::Faded(ink, std::clamp(alpha, 0.0f, 1.0f)), textSize, true);
}

}  // namespace tq::app
