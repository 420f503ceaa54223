// The tactics page: the information panel, the ad page and, once the first box was opened, the
// owned treasures, each behind a tab of its own.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

void DrawTacticsPage(ViewContext& view, const PageArea& area) {
    const Game& g = view.game;
    const bool adPage = g.adBuff.screen.adPageOpen;
    const bool treasures = g.treasure.list.visible;
    std::optional<Command> action;
    const ImVec2 tab(110, 36);
    auto Tab = [&](std::string_view label, const char* id, bool lit, const Command& command) {
        if (lit) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(250, 246, 236, 255));
        if (Button(std::string(label) + id, tab)) action = command;
        if (lit) ImGui::PopStyleColor();
    };
    ImGui::SetCursorPos(ImVec2(area.min.x + 12, area.min.y + 10));
    Tab(texts::kTacticsInfoTab, "##tacticsInfo", !adPage && !treasures, cmd::ADPageSelect{false});
    ImGui::SameLine();
    Tab(texts::kTacticsADTab, "##tacticsAD", adPage, cmd::ADPageSelect{true});
    if (g.main.screen.sysMenu.Menu2_4) {
        ImGui::SameLine();
        Tab(texts::kTreasureTab, "##Menu2_4", treasures, cmd::ShowAllTreasureList{});
    }
    if (treasures) {
        DrawTreasureList(view, ImVec2(area.min.x, area.min.y + 52), area.max);
    } else if (adPage) {
        DrawADPage(view, area);
    } else {
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        RichCaption(draw, ImVec2((area.min.x + area.max.x) / 2, area.min.y + 200), texts::kEmptyPage,
                    IM_COL32(140, 130, 120, 255), look::kTextSize, true);
    }
    view.Submit(action);
}

}  // namespace tq::app
