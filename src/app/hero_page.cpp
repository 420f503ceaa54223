// The hero page: the party and bench views of the hero list, and the formation editor's tab. A
// row opens the hero's job panel; its job name shows the job description, its price button buys
// a level (held, it keeps buying), its switch turns automatic level-ups on and off.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

using HeroAction = std::optional<Command>;

constexpr float kTabsHeight = 44;
constexpr float kRowHeight = 82;
using namespace look::light;

// The page's tabs: the party, the bench and, once the progress has opened it, the formation
// editor.
void DrawViews(const ViewContext& view, const HeroListScreen& list, const PageArea& area, HeroAction& action) {
    const float width = 150;
    const std::string_view labels[3] = {texts::kPartyView, texts::kBenchView, texts::kFormationTab};
    const int tabs = view.game.main.screen.sysMenu.Menu1_0 ? 3 : 2;
    for (int tab = 0; tab < tabs; ++tab) {
        ImGui::SetCursorScreenPos(ImVec2(area.min.x + 10 + tab * (width + 8), area.min.y + 6));
        const bool open = list.tab == tab;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label = std::string(labels[tab]) + "##heroView" + std::to_string(tab);
        if (ImGui::Button(label.c_str(), ImVec2(width, kTabsHeight - 12))) action = cmd::HeroMenuSelect{tab};
        if (open) ImGui::PopStyleColor();
    }
}

void DrawRow(ViewContext& view, int id, const HeroListScreen::Row& row, float width, HeroAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::to_string(id);

    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 2), kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 2), ImVec2(top.x + width, top.y + kRowHeight - 1), kRowRule);
    const float buttonX = width - (row.AutoButton ? 178 : 122);

    // The job name: the job description.
    ImGui::SetCursorScreenPos(ImVec2(top.x + 80, top.y + 4));
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, 2));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0);
    if (ImGui::Button((row.职业名 + "##heroJob" + sid).c_str())) action = cmd::JobInf{id};
    const float jobRight = ImGui::GetItemRectMax().x;
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();

    // The rest of the row, left of its buttons: the job panel. Three pieces around the job
    // name, so that no two controls overlap (an overlapped control misses its first click).
    const float rowBottom = top.y + kRowHeight - 2;
    const ImVec2 pieces[3][2] = {
        {ImVec2(top.x, top.y), ImVec2(top.x + 80, rowBottom)},
        {ImVec2(top.x + 80, top.y + 26), ImVec2(top.x + buttonX - 4, rowBottom)},
        {ImVec2(jobRight, top.y), ImVec2(top.x + buttonX - 4, top.y + 26)},
    };
    for (int k = 0; k < 3; ++k) {
        const ImVec2 size(pieces[k][1].x - pieces[k][0].x, pieces[k][1].y - pieces[k][0].y);
        if (size.x < 1 || size.y < 1) continue;
        ImGui::SetCursorScreenPos(pieces[k][0]);
        if (ImGui::InvisibleButton(("##heroRow" + sid + "/" + std::to_string(k)).c_str(), size))
            action = cmd::JobInfOpen{id};
    }

    DrawHeroPicture(view, draw, id, ImVec2(top.x + 40, top.y + kRowHeight / 2 - 1), 64);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 84, top.y + 32));
    RichText(row.Pos, 100, palette::light_row::kSubtle);

    // Level and the fighter's figures.
    ImGui::SetCursorScreenPos(ImVec2(top.x + 190, top.y + 6));
    RichText(row.Lv, 160, palette::light_row::kText);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 190, top.y + 32));
    RichText(row.ATK, 170, palette::light_row::kSubtle);

    // The price button: a click buys one level, a hold keeps buying.
    ImGui::SetCursorScreenPos(ImVec2(top.x + buttonX, top.y + 14));
    LongPressEvent& hold = view.presses.For("hero/" + sid, cmd::HeroLvUp{id});
    const std::string_view title = row.Cost == "Max" ? std::string_view() : texts::kLevelUp;
    // An id of its own: the price changes while the button is held.
    if (PriceButton(view, "###heroLvUp" + sid, ImVec2(112, kRowHeight - 30), row.Cost, row.CostColor,
                    palette::Plate::Light, &hold, title))
        action = cmd::HeroLvUp{id};

    if (row.AutoButton) {
        ImGui::SetCursorScreenPos(ImVec2(top.x + width - 60, top.y + 14));
        ImGui::PushStyleColor(ImGuiCol_Button, row.AutoOn ? kAutoOn : kAutoOff);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, row.AutoOn ? kAutoOn : kAutoOff);
        if (ImGui::Button((std::string(texts::kAutoSwitch) + "##heroAuto" + sid).c_str(),
                          ImVec2(54, kRowHeight - 30)))
            action = cmd::HeroAutoSet{id};
        ImGui::PopStyleColor(2);
    }
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

void DrawList(ViewContext& view, const HeroListScreen& list, const PageArea& area, HeroAction& action) {
    const ImVec2 min(area.min.x, area.min.y + kTabsHeight);
    const ImVec2 size(area.max.x - min.x, area.max.y - min.y);
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::BeginChild("##heroList", size, false);
    const float width = ImGui::GetContentRegionAvail().x;
    int shown = 0;
    for (int id = 1; id <= UI::HeroMax; ++id) {
        const HeroListScreen::Row& row = list.rows[static_cast<size_t>(id)];
        if (!row.visible) continue;
        // Rows outside the view are only stepped over (their buttons cannot be held there).
        if (ImGui::IsRectVisible(ImVec2(width, kRowHeight))) {
            DrawRow(view, id, row, width, action);
        } else {
            ImGui::Dummy(ImVec2(width, kRowHeight));
        }
        ++shown;
    }
    if (shown == 0) {
        ImGui::SetCursorPos(ImVec2(width / 2 - 80, 60));
        RichText(list.ListMode == 1 ? texts::kEmptyBench : texts::kEmptyPage, 200, palette::page::kSubtle);
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

}  // namespace

void DrawHeroPage(ViewContext& view, const PageArea& area) {
    const HeroListScreen& list = view.game.heroData.listScreen;
    HeroAction action;
    DrawViews(view, list, area, action);
    if (view.game.heroData.formation.visible)
        DrawFormationEditor(view, PageArea{ImVec2(area.min.x, area.min.y + kTabsHeight), area.max});
    else
        DrawList(view, list, area, action);
    view.Submit(action);
}

}  // namespace tq::app
