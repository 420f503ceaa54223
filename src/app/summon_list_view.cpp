// The summon list: the page-turn buttons, what the player holds of the prices' currencies, and one
// row per listed summon (its picture, name, level and effects; tap for its help) with its level
// button.
#include <string>

#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/summon_views.h"
#include "summons/summon_table.h"

namespace tq::app {
namespace {

// These two strips are optional. DrawSummonList takes their height off only when it draws them.
constexpr float kPageTurnHeight = 40;
constexpr float kHeldHeight = 28;
// Of the 82, the background fills 80, the rule takes the next line and the last stays clear.
constexpr float kRowHeight = 82;
constexpr float kPicture = 64;
constexpr float kButtonWidth = 140;
using namespace look::light;

// The description's three lines as one, for a row.
std::string OneLine(const std::string& description) {
    std::string out;
    size_t from = 0;
    while (true) {
        // Each pass copies one line and puts a mark in place of its break, so "a\nb\nc" becomes
        // "a、b、c". Text without a break is copied whole in the first pass, and an empty
        // description gives an empty string.
        const size_t at = description.find('\n', from);
        out += description.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) break;
        out += "、";
        // Steps past the break itself; otherwise the next search would find the same one again and
        // the loop would not end.
        from = at + 1;
    }
    return out;
}

// Pages count from 0 here, unlike the menus and tabs of these pages, so the page number indexes
// its label directly.
void DrawPageTurn(const Summon& summon, ImVec2 min, SummonAction& action) {
    for (int page = 0; page <= 2; ++page) {
        ImGui::SetCursorScreenPos(ImVec2(min.x + 10 + page * 104.0f, min.y + 4));
        const bool open = summon.NowPage == page;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label =
            std::string(texts::kSummonPages[static_cast<size_t>(page)]) + "##summonPage" + std::to_string(page);
        if (ImGui::Button(label.c_str(), ImVec2(96, kPageTurnHeight - 10))) action = cmd::SummonPage{page};
        if (open) ImGui::PopStyleColor();
    }
}

// Takes the cursor as the row's top left corner and must leave it one kRowHeight lower, to match
// the Dummy that stands in for a clipped row.
void DrawRow(ViewContext& view, int id, const SummonScreen::Entry& e, float width, SummonAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::to_string(id);
    const float buttonX = width - kButtonWidth - 10;
    // The row left of its button: the summon's help.
    if (ImGui::InvisibleButton(("##summonRow" + sid).c_str(), ImVec2(buttonX - 4, kRowHeight - 2)))
        action = cmd::SummonHelp{id};
    // Asked before anything is painted, because one fill covers the row and its colour depends on
    // the answer. Unlike the help button, that fill also runs under the level button.
    const bool hovered = ImGui::IsItemHovered();
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 2), hovered ? kRowHovered : kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 2), ImVec2(top.x + width, top.y + kRowHeight - 1), kRowRule);
    DrawSummonPicture(view, draw, "summon/" + sid, e.Img, ImVec2(top.x + 8, top.y + (kRowHeight - kPicture) / 2 - 1), kPicture, false);
    RichCaption(draw, ImVec2(top.x + 84, top.y + 6), e.名字, palette::light_row::kText, look::kTextSize, false);
    RichCaption(draw, ImVec2(buttonX - 60, top.y + 6), e.Lv, palette::light_row::kLevel, look::kTextSize, false);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 84, top.y + 32));
    // The text starts at 84 and wraps at buttonX - 92, so it ends 8 short of the level button.
    RichText(OneLine(e.技能), buttonX - 92, palette::light_row::kSubtle);

    ImGui::SetCursorScreenPos(ImVec2(top.x + buttonX, top.y + 14));
    // At "Max" there is no level left to buy, so the button gets no level-up title and shows the
    // cost text alone.
    const std::string_view title = e.Cost == "Max" ? std::string_view() : texts::kLevelUp;
    // The null stands where the skill page's rows pass their LongPressEvent; a summon's row hands
    // over none.
    if (PriceButton(view, "##summonLvUp" + sid, cmd::SummonLvUp{id}, ImVec2(kButtonWidth, kRowHeight - 30), e.Cost, e.CostColor,
                    palette::Plate::Light, nullptr, title))
        action = cmd::SummonLvUp{id};
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

}  // namespace

// min is a copy that moves down past each strip drawn, so the list begins 0, 28, 40 or 68 below
// the given top, depending on which of the two are there.
void DrawSummonList(ViewContext& view, ImVec2 min, ImVec2 max, SummonAction& action) {
    const Summon& summon = view.game.summon;
    const SummonScreen& screen = summon.screen;
    if (screen.翻页层) {
        DrawPageTurn(summon, min, action);
        min.y += kPageTurnHeight;
    }
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // With nothing to show, the line takes no space and the list moves up.
    if (!screen.持有Txt.empty()) {
        RichCaption(draw, ImVec2(min.x + 12, min.y + 4), std::string(texts::kSummonHeld) + screen.持有Txt,
                    palette::page::kText, look::kTextSize, false);
        min.y += kHeldHeight;
    }
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::BeginChild("##summonList", ImVec2(max.x - min.x, max.y - min.y), false);
    // Asked inside the child, so a scrollbar is already allowed for when the rows place their
    // buttons from the right.
    const float width = ImGui::GetContentRegionAvail().x;
    int shown = 0;
    // The table gives the order on screen, and its ids index SummonGrid. The entries' visible
    // flags decide which of them get a row.
    for (const int32_t id : kSummonListOrder) {
        const SummonScreen::Entry& e = screen.SummonGrid[static_cast<size_t>(id)];
        if (!e.visible) continue;
        // A row out of view becomes an empty item of equal height, so the scroll range stays the
        // same. It still counts as shown, which keeps the notice below for a list with no visible
        // entry.
        if (ImGui::IsRectVisible(ImVec2(width, kRowHeight)))
            DrawRow(view, id, e, width, action);
        else
            ImGui::Dummy(ImVec2(width, kRowHeight));
        ++shown;
    }
    if (shown == 0) {
        ImGui::SetCursorPos(ImVec2(30, 40));
        RichText(texts::kNoSummon, width - 60, palette::page::kSubtle);
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

}  // namespace tq::app
