// The blue magic menu: the total summon level that strengthens it, then one row per entry: its
// name and level (tap for its help), its price button (held, it keeps buying) and, within the
// automation limit, its auto switch.
#include <string>

#include "app/authored_texts.h"
#include "app/atlas_pictures.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/summon_views.h"

namespace tq::app {
namespace {

// Of the 52 units of a row, the upper 51 take the background and the help button; the last one is
// the dividing rule.
constexpr float kHeaderHeight = 34;
constexpr float kRowHeight = 52;
using namespace look::dark;

// Draws one row at the cursor and leaves the cursor at the next row's top. A click overwrites
// `action` with this row's command; without one `action` stays untouched.
void DrawRow(ViewContext& view, int id, const SummonScreen::BlueMagicRow& row, float width, SummonAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::to_string(id);
    // Room for the price button (190), a gap of 8 and the auto switch's column (60). At a width of
    // 500 the price button spans 242 to 432 and the switch 440 to 494.
    const float buttonX = width - 258;
    // Ends 4 units before the price button, so the two click areas never overlap.
    if (ImGui::InvisibleButton(("##blueMagicRow" + sid).c_str(), ImVec2(buttonX - 4, kRowHeight - 1)))
        action = cmd::BlueMagicHelp{id};
    // Follows the invisible button because the hover test asks about the last item submitted, and
    // precedes the icon and captions because it would cover them.
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 1),
                   ImGui::IsItemHovered() ? kRowHovered : kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 1), ImVec2(top.x + width, top.y + kRowHeight), kRowRule);
    DrawIcon(view, draw, "bluemagic/" + sid, ImVec2(top.x + 8, top.y + 7), kRowHeight - 14, kSummonFrame);
    RichCaption(draw, ImVec2(top.x + kRowHeight, top.y + 16), row.名字, palette::dark_row::kText, look::kTextSize, false);
    RichCaption(draw, ImVec2(top.x + 150, top.y + 16), row.Lv, palette::dark_row::kLevel, look::kTextSize, false);

    ImGui::SetCursorScreenPos(ImVec2(top.x + buttonX, top.y + 6));
    // Key and command both carry the id, which ties a hold to this entry; the click below sends
    // the same command as the hold.
    LongPressEvent& hold = view.presses.For("blueMagic/" + sid, cmd::BlueMagicLvUp{id});
    if (PriceButton(view, "##blueMagicLvUp" + sid, cmd::BlueMagicLvUp{id}, ImVec2(190, kRowHeight - 12), row.Cost, row.CostColor,
                    palette::Plate::Light, &hold))
        action = cmd::BlueMagicLvUp{id};
    // The switch's column stays reserved when there is no switch, so the price buttons line up
    // from row to row.
    if (row.AutoButton) {
        ImGui::SetCursorScreenPos(ImVec2(top.x + width - 60, top.y + 6));
        // One colour for the idle, hovered and pressed button: the colour tells on from off, and
        // the pointer must not change it.
        ImGui::PushStyleColor(ImGuiCol_Button, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_Text, ToU32(palette::dark_switch::kText));
        // The caption is the same in each row; the part after ## is not shown but gives each
        // switch its own ImGui id.
        if (ImGui::Button((std::string(texts::kAutoSwitch) + "##blueMagicAuto" + sid).c_str(),
                          ImVec2(54, kRowHeight - 12)))
            action = cmd::BlueMagicAutoSet{id};
        ImGui::PopStyleColor(4);
    }
    // The widgets moved the cursor about, so the next row's start is set outright.
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

}  // namespace

void DrawBlueMagic(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action) {
    const SummonScreen& screen = view.game.summon.screen;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    RichCaption(draw, ImVec2(min.x + 12, min.y + 6), std::string(texts::kSummonTotalLevel) + screen.召唤总等级Txt,
                palette::page::kText, look::kTextSize, false);
    // `min` is a copy, so moving it below the header shrinks only the list's area.
    min.y += kHeaderHeight;
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kListBackground);
    ImGui::BeginChild("##blueMagicList", ImVec2(max.x - min.x, max.y - min.y), false);
    // Measured inside the child window, so a vertical scrollbar is already taken off and the
    // right-aligned buttons stay clear of it.
    const float width = ImGui::GetContentRegionAvail().x;
    for (int id = 0; id < static_cast<int>(screen.BlueMagicGrid.size()); ++id) {
        const SummonScreen::BlueMagicRow& row = screen.BlueMagicGrid[static_cast<size_t>(id)];
        // A hidden entry takes no space, yet the ids remain grid indices: with entry 0 hidden,
        // entry 1 is drawn first and still sends id 1.
        if (row.visible) DrawRow(view, id, row, width, action);
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

}  // namespace tq::app
