// The skill page: five tabs of party skills. A row's name opens the skill's help; its price
// button buys a level (held, it keeps buying); its switch turns automatic level-ups on and off.
// Tab 1 carries the five active skills' icons and the time-sand button above its list.
#include <optional>
#include <string>

#include "app/active_plate.h"
#include "app/atlas_pictures.h"
#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

using SkillAction = std::optional<Command>;

// The tab strip, and on tab 1 the header strip, are taken off the top of the page area before the
// list gets the rest. The tab buttons are 12 lower than their strip, 32 of 44, and start 6 below
// its top.
constexpr float kTabsHeight = 44;
constexpr float kHeaderHeight = 58;
constexpr float kRowHeight = 48;
constexpr float kIcon = 36;  // a row's icon
using namespace look::dark;

// Only records the wish to change tab. The lit tab follows screen.tab, which is read-only here, so
// a press shows once the submitted command has changed that value.
void DrawTabs(const SkillScreen& screen, const PageArea& area, SkillAction& action) {
    // The 20 is a margin of 10 on each side. An area 540 wide gives 104 per tab, of which the
    // button fills 98 and leaves a gap of 6.
    const float width = (area.max.x - area.min.x - 20) / 5;
    for (int tab = 1; tab <= 5; ++tab) {
        ImGui::SetCursorScreenPos(ImVec2(area.min.x + 10 + (tab - 1) * width, area.min.y + 6));
        // The push and the pop both test this one value, which keeps ImGui's style stack balanced.
        const bool open = screen.tab == tab;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label = std::string(texts::kSkillTabs[static_cast<size_t>(tab - 1)]) + "##skillTab" +
                                  std::to_string(tab);
        if (ImGui::Button(label.c_str(), ImVec2(width - 6, kTabsHeight - 12))) action = cmd::SkillMenuSelect{tab};
        if (open) ImGui::PopStyleColor();
    }
}

// The five active-skill buttons, in the look the list refresh gives them (a press fires the
// skill, or counts as an invalid press while it cools down or is not learned), and the
// time-sand button.
void DrawTab1Header(ViewContext& view, const SkillScreen& screen, ImVec2 top, SkillAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    for (int k = 0; k < 5; ++k) {
        const SkillScreen::ActiveIcon& icon = screen.activeIcons[static_cast<size_t>(k)];
        // The fifth icon, k = 4, starts at 10 + 256 = 266 and ends at 326, which keeps clear of
        // the time-sand button at 344.
        const ImVec2 min(top.x + 10 + k * 64.0f, top.y + 4);
        const ImVec2 max(min.x + 60, min.y + 48);
        // With no text of its own the plate shows the skill's name, and the ink is then chosen
        // without icon.textColor, since that colour belongs to the missing text.
        const bool named = icon.text.empty();
        const palette::Backdrop plate = palette::ActivePlate(icon.color);
        DrawActivePlate(view, draw, min, max, plate, named ? ActiveSkillName(k) : icon.text,
                        palette::ActivePlateInk(plate, named ? std::nullopt : std::optional(icon.textColor)),
                        look::kTextSize, 1, k);
        // The plate is only painted, so an invisible button of the same rectangle takes the press.
        // No state is tested here: the command goes out whatever the icon looks like.
        ImGui::SetCursorScreenPos(min);
        if (ImGui::InvisibleButton(("##activeSkill" + std::to_string(k)).c_str(), ImVec2(max.x - min.x, max.y - min.y)))
            action = cmd::UseActiveSkill{k};
    }
    if (screen.timeSandButton) {
        ImGui::SetCursorScreenPos(ImVec2(top.x + 344, top.y + 8));
        if (Button(std::string(texts::kTimeSandButton) + "##timeSand", ImVec2(186, 40)))
            action = cmd::ShowReStartMenu{};
    }
}

// Expects the cursor at the row's top left corner and leaves it at the next row's. Inside the row
// everything is placed from top, so the order of the widgets does not move them.
void DrawRow(ViewContext& view, int id, int tab, const SkillScreen::Row& row, float width, SkillAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::to_string(id);
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 1), kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 1), ImVec2(top.x + width, top.y + kRowHeight), kRowRule);

    // Room for both buttons: the price button runs from width - 208 to width - 68 and the switch
    // from width - 60 to width - 6. The price button keeps its place when there is no switch.
    const float buttonX = width - 208;
    // The row left of its buttons: the skill's help.
    if (ImGui::InvisibleButton(("##skillRow" + sid).c_str(), ImVec2(buttonX - 4, kRowHeight - 1)))
        action = cmd::SkillHelp{id};
    // IsItemHovered speaks of the last submitted item, so this has to follow the help button
    // before any other widget is added.
    if (ImGui::IsItemHovered())
        view.fills.Add(draw, top, ImVec2(top.x + buttonX - 4, top.y + kRowHeight - 1), kRowHovered);
    DrawIcon(view, draw, "skill/" + sid, ImVec2(top.x + 8, top.y + 6), kIcon, icon_frame::SkillTab(tab));
    RichCaption(draw, ImVec2(top.x + 16 + kIcon, top.y + 14), row.名字, palette::dark_row::kText, look::kTextSize, false);
    RichCaption(draw, ImVec2(top.x + 200, top.y + 14), row.Lv, palette::dark_row::kLevel, look::kTextSize, false);

    ImGui::SetCursorScreenPos(ImVec2(top.x + buttonX, top.y + 6));
    // The hold is looked up by a key made from the skill's id, so each row has its own, and it
    // carries the same command as a single press. PriceButton gets it by pointer below.
    LongPressEvent& hold = view.presses.For("skill/" + sid, cmd::SkillLvUp{id});
    // An id of its own: the price changes while the button is held.
    if (PriceButton(view, "###skillLvUp" + sid, cmd::SkillLvUp{id}, ImVec2(140, kRowHeight - 12), row.Cost, row.CostColor,
                    palette::Plate::Dark, &hold))
        action = cmd::SkillLvUp{id};

    if (row.AutoButton) {
        ImGui::SetCursorScreenPos(ImVec2(top.x + width - 60, top.y + 6));
        // The same colour for the normal, hovered and pressed states, so that the mouse over the
        // switch cannot hide whether it is on or off.
        ImGui::PushStyleColor(ImGuiCol_Button, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_Text, ToU32(palette::dark_switch::kText));
        if (ImGui::Button((std::string(texts::kAutoSwitch) + "##skillAuto" + sid).c_str(),
                          ImVec2(54, kRowHeight - 12)))
            action = cmd::SkillAutoSet{id};
        // The count must equal the pushes above: three button colours and the text colour.
        ImGui::PopStyleColor(4);
    }
    // The buttons left the cursor at their own positions, so it is set outright to exactly one row
    // below where this row began.
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

void DrawList(ViewContext& view, const SkillScreen& screen, ImVec2 min, ImVec2 max, SkillAction& action) {
    ImGui::SetCursorScreenPos(min);
    // Without this, the Dummy of a clipped row would advance by the row height plus the spacing,
    // while a drawn row advances by the row height alone.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kListBackground);
    ImGui::BeginChild("##skillList", ImVec2(max.x - min.x, max.y - min.y), false);
    // Measured inside the child, so that a scrollbar's width is already taken off and the
    // right-hand buttons do not end up under it.
    const float width = ImGui::GetContentRegionAvail().x;
    int shown = 0;
    for (const int16_t id : SkillsOfTab(screen.tab)) {
        // The rows are indexed by skill id, not by position within the tab.
        const SkillScreen::Row& row = screen.rows[static_cast<size_t>(id)];
        if (!row.offered) continue;
        // Rows scrolled out of view are replaced by an empty item of the same size, which saves
        // their drawing but keeps the scroll height.
        if (ImGui::IsRectVisible(ImVec2(width, kRowHeight)))
            DrawRow(view, id, screen.tab, row, width, action);
        else
            ImGui::Dummy(ImVec2(width, kRowHeight));
        // Clipped rows count too, so the notice below appears only when the tab offers no skill at
        // all, not when the rows are merely out of view.
        ++shown;
    }
    if (shown == 0) {
        ImGui::SetCursorPos(ImVec2(width / 2 - 90, 60));
        RichText(texts::kNothingOffered, 220, palette::dark_list::kSubtle);
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

}  // namespace

// One action slot serves the whole page: the tabs, header and rows write to it, a later write
// replaces an earlier one, and Submit is called once at the end, also when nothing was pressed.
void DrawSkillPage(ViewContext& view, const PageArea& area) {
    const SkillScreen& screen = view.game.skillData.screen;
    SkillAction action;
    DrawTabs(screen, area, action);
    // The list's upper edge. It lies 44 below the area's top on most tabs and 44 + 58 = 102 below
    // it on tab 1.
    float top = area.min.y + kTabsHeight;
    if (screen.tab == 1) {
        DrawTab1Header(view, screen, ImVec2(area.min.x, top), action);
        top += kHeaderHeight;
    }
    DrawList(view, screen, ImVec2(area.min.x, top), area.max, action);
    view.Submit(action);
}

}  // namespace tq::app
