// The actives menu: the party's six active skills in the state the refresh gives them (a press
// fires one, or counts as an invalid press), the time-sand button, and the summon actives of
// the owned summons: picture (greyed while the Aether does not cover the price), name, price or
// ticks left, and the auto toggle.
#include <string>

#include "app/active_plate.h"
#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/summon_views.h"

namespace tq::app {
namespace {

// Holds the icons, which are 48 high and start 4 below the top, with 6 to spare before the hint
// line.
constexpr float kSkillIconsHeight = 58;
constexpr float kHintHeight = 44;
// Has to hold the whole stack of a cell: picture from 6 to 78, name at 90, price or ticks at 114,
// toggle from 128 to 154. A larger kPicture pushes all the rest down and needs a taller cell.
constexpr float kCellHeight = 160;
constexpr float kPicture = 72;
constexpr int kColumns = 5;
using namespace look::light;

void DrawSkillIcons(ViewContext& view, const SummonScreen& screen, ImVec2 top, SummonAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    for (int k = 0; k < 6; ++k) {
        const SummonScreen::SkillIcon& icon = screen.ActiveSkillIcon[static_cast<size_t>(k)];
        // The position comes from k, so a hidden icon leaves a gap and the others stay where they
        // are. The last one, k = 5, runs from 440 to 520.
        if (!icon.visible) continue;
        const ImVec2 min(top.x + 10 + k * 86.0f, top.y + 4);
        const ImVec2 max(min.x + 80, min.y + 48);
        // An empty text is replaced by the skill's name, and icon.textColor is then withheld from
        // the choice of ink.
        const bool named = icon.text.empty();
        const palette::Backdrop plate = palette::ActivePlate(icon.color);
        DrawActivePlate(view, draw, min, max, plate, named ? ActiveSkillName(k) : icon.text,
                        palette::ActivePlateInk(plate, named ? std::nullopt : std::optional(icon.textColor)),
                        look::kTextSize, 1, k);
        ImGui::SetCursorScreenPos(min);
        if (ImGui::InvisibleButton(("##summonPageSkill" + std::to_string(k)).c_str(), ImVec2(max.x - min.x, max.y - min.y)))
            action = cmd::UseActiveSkill{k};
    }
}

// min is the cell's top left corner, and width serves only to find its centre line. The act index
// goes into the widget ids, the atlas key and both commands, so it must be the summon active's own
// index and not its place in the grid.
void DrawCell(ViewContext& view, int act, const SummonScreen::SummonIcon& icon, ImVec2 min, float width,
              SummonAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const std::string sid = std::to_string(act);
    const float cx = min.x + width / 2;
    const ImVec2 picture(cx - kPicture / 2, min.y + 6);
    ImGui::SetCursorScreenPos(picture);
    if (ImGui::InvisibleButton(("##summonActive" + sid).c_str(), ImVec2(kPicture, kPicture)))
        action = cmd::UseSummonSkill{act};
    // Read while the picture's button is still the last item; the frame drawn further down uses
    // it. The grey flag goes to the picture alone, so a greyed one can still be pressed.
    const bool hovered = ImGui::IsItemHovered();
    DrawSummonPicture(view, draw, "summonactive/" + sid, icon.Img, picture, kPicture, icon.G);
    FrameRect(draw, picture, ImVec2(picture.x + kPicture, picture.y + kPicture),
              hovered ? IM_COL32(255, 255, 255, 255) : IM_COL32(60, 56, 50, 255), hovered ? 2 : 1);
    RichCaption(draw, ImVec2(cx, min.y + kPicture + 18), icon.名字, palette::page::kText, look::kTextSize, true);
    RichCaption(draw, ImVec2(cx, min.y + kPicture + 42), icon.text, palette::page::kActiveTicks, look::kTextSize, true);
    // Leaving here is possible because no style colour has been pushed yet.
    if (!icon.autoVisible) return;
    ImGui::SetCursorScreenPos(ImVec2(cx - 36, min.y + kPicture + 56));
    // Normal and hovered share the state's colour, so hovering does not hide on or off. The pop
    // below must match these two pushes.
    ImGui::PushStyleColor(ImGuiCol_Button, icon.autoOn ? kAutoOn : kAutoOff);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, icon.autoOn ? kAutoOn : kAutoOff);
    if (ImGui::Button((std::string(texts::kAutoSwitch) + "##summonAuto" + sid).c_str(), ImVec2(72, 26)))
        action = cmd::SummonAutoSet{act};
    ImGui::PopStyleColor(2);
}

}  // namespace

// min is a copy that moves down as each strip is used up: 58 for the icons, then 44 for the hint,
// and the scrolling grid takes what is left down to max.
void DrawSummonActives(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action) {
    const SummonScreen& screen = view.game.summon.screen;
    DrawSkillIcons(view, screen, min, action);
    min.y += kSkillIconsHeight;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    RichCaption(draw, ImVec2(min.x + 12, min.y + 12), texts::kSummonActivesHint, palette::page::kSubtle, look::kTextSize,
                false);
    if (screen.ReStartButton) {
        // Anchored to the right edge: a width of 186 and a margin of 10 make the 196.
        ImGui::SetCursorScreenPos(ImVec2(max.x - 196, min.y + 4));
        if (Button(std::string(texts::kTimeSandButton) + "##summonTimeSand", ImVec2(186, 36)))
            action = cmd::ShowReStartMenu{};
    }
    min.y += kHintHeight;
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::BeginChild("##summonActives", ImVec2(max.x - min.x, max.y - min.y), false);
    // Taken inside the child, where the cursor already includes the scroll offset. The cells are
    // placed absolutely from this point, so they move with the scrolling.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    const float cell = (width - 10) / kColumns;
    int shown = 0;
    for (int act = 0; act < static_cast<int>(screen.ActiveSummon.size()); ++act) {
        // act runs over all summon actives while shown counts the visible ones, so hidden entries
        // leave no gap. If 0, 2 and 5 are visible they take places 0, 1 and 2 but keep their own
        // indices for the commands.
        const SummonScreen::SummonIcon& icon = screen.ActiveSummon[static_cast<size_t>(act)];
        if (!icon.visible) continue;
        // Places fill left to right, then downwards. The eighth visible cell, shown = 7, lands in
        // column 7 % 5 = 2 of row 7 / 5 = 1, both counted from 0.
        const ImVec2 at(origin.x + 5 + static_cast<float>(shown % kColumns) * cell,
                        origin.y + static_cast<float>(shown / kColumns) * kCellHeight);
        DrawCell(view, act, icon, at, cell, action);
        ++shown;
    }
    if (shown == 0) {
        ImGui::SetCursorPos(ImVec2(30, 30));
        RichText(texts::kNoSummonActive, width - 60, palette::page::kSubtle);
    } else {
        // The child's scroll height: every row of cells.
        ImGui::SetCursorScreenPos(origin);
        // The row count is rounded up: 5 cells give (5 + 4) / 5 = 1 row and 6 give 2, or 320 of
        // height. The cursor is put back to origin first, so that the height is measured from the
        // top of the grid.
        ImGui::Dummy(ImVec2(width, static_cast<float>((shown + kColumns - 1) / kColumns) * kCellHeight));
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

}  // namespace tq::app
