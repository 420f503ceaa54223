// The hero-skill panel over the job panel: the hero's job, what is held of the currencies its
// prices ask for, and the nine skills' rows. A row's name opens the skill's help; its price
// button buys a level (held, it keeps buying).
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

constexpr float kWidth = 480;
constexpr float kRowHeight = 50;
using namespace look::dark;

// Draws one row from the current cursor position and leaves the cursor exactly kRowHeight lower,
// whatever the controls inside did to it, so that the caller can simply call it again for the next
// row.
void DrawRow(ViewContext& view, int id, const HeroSkillScreen::Row& row, float width, std::optional<Command>& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::to_string(id);
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 2), kRowBackground);
    const float buttonX = width - 160;
    // Ends 4 short of the price button, so the two click areas do not overlap.
    if (ImGui::InvisibleButton(("##heroSkillRow" + sid).c_str(), ImVec2(buttonX - 4, kRowHeight - 2)))
        action = cmd::HeroSkillHelp{id};
    // IsItemHovered asks about the last control made, so this must come before the price button.
    // The tint covers only the part that opens the help.
    if (ImGui::IsItemHovered()) view.fills.Add(draw, top, ImVec2(top.x + buttonX - 4, top.y + kRowHeight - 2), kRowHovered);
    RichCaption(draw, ImVec2(top.x + 12, top.y + 15), row.名字, palette::dark_row::kText, look::kTextSize, false);
    RichCaption(draw, ImVec2(top.x + 170, top.y + 15), row.Lv, palette::dark_row::kLevel, look::kTextSize, false);

    const ImVec2 buttonMin(top.x + buttonX, top.y + 7);
    const ImVec2 buttonSize(150, kRowHeight - 16);
    ImGui::SetCursorScreenPos(buttonMin);
    // The hold is looked up by a key holding the skill's id, so each row has its own, and it
    // carries the same command as a single click.
    LongPressEvent& hold = view.presses.For("heroSkill/" + sid, cmd::HeroSkillLvUp{id});
    // An id of its own: the price changes while the button is held.
    if (PriceButton(view, "###heroSkillLvUp" + sid, buttonSize, row.Cost, row.CostColor, palette::Plate::Dark, &hold))
        action = cmd::HeroSkillLvUp{id};
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

}  // namespace

void DrawHeroSkillPanel(ViewContext& view) {
    const HeroSkillScreen& panel = view.game.heroData.skillScreen;
    // Leaves before anything is begun or pushed, so the pushes and the window below are undone on
    // the one path that reaches them.
    if (!panel.visible) return;
    std::optional<Command> action;
    BeginAutoPanel(view, "##HeroSkillPanel", InputSurface::HeroSkillPanel, ImVec2(30, 150), kWidth, 720);
    ImGui::PushFont(view.fonts.body);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    // Drawing the portrait does not place the text beside it, so each following piece sets its own
    // position. The rows start at 66, which is 10 below the picture's 56.
    DrawHeroPicture(view, *ImGui::GetWindowDrawList(), panel.heroID, ImVec2(top.x + 28, top.y + 28), 56);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 66, top.y + 8));
    RichText(std::string(texts::kHeroSkillTitle) + panel.jobName, 360, palette::panel::kText);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 66, top.y + 34));
    RichText(panel.holdings, kWidth - 90, palette::panel::kHoldings);
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + 66));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 2));
    // The window's padding is taken off both sides: a padding of 8 would leave rows 464 wide.
    const float width = kWidth - 2 * ImGui::GetStyle().WindowPadding.x;
    // Skill ids start at 0 and include HeroSkillMax, unlike hero ids, which start at 1. A skill
    // not offered takes no space, since only DrawRow moves the cursor.
    for (int id = 0; id <= HeroData::HeroSkillMax; ++id) {
        const HeroSkillScreen::Row& row = panel.rows[static_cast<size_t>(id)];
        if (row.offered) DrawRow(view, id, row, width, action);
    }
    ImGui::PopStyleVar();
    ImGui::Dummy(ImVec2(1, 6));
    ImGui::SetCursorPosX((kWidth - 120) / 2.0f);
    if (ImGui::Button((std::string(texts::kClose) + "##heroSkillPanel").c_str(), ImVec2(120, 36)))
        action = cmd::CloseHeroSkillList{};
    ImGui::PopFont();
    ImGui::End();
    // Submitted after the window is ended and the font restored, with at most one command, the
    // last one clicked.
    view.Submit(action);
}

}  // namespace tq::app
