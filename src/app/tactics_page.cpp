// The tactics page: the information panel and the ad page; its treasure tab lists the owned
// treasures once the first box was opened.
#include <string>

#include "app/authored_texts.h"
#include "app/screens.h"

namespace tq::app {

void DrawTacticsPage(ViewContext& view, const PageArea& area) {
    const Game& g = view.game;
    if (!g.main.screen.sysMenu.Menu2_4) {
        DrawEmptyPage(view, area, 2);
        return;
    }
    // The tab row of the page.
    const bool open = g.treasure.list.visible;
    ImGui::SetCursorPos(ImVec2(area.min.x + 10, area.min.y + 8));
    if (open) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(250, 246, 236, 255));
    const std::string label = std::string(texts::kTreasureTab) + "##Menu2_4";
    if (ImGui::Button(label.c_str(), ImVec2(100, 36))) view.Submit(cmd::ShowAllTreasureList{});
    if (open) ImGui::PopStyleColor();
    if (!open) {
        DrawEmptyPage(view, PageArea{ImVec2(area.min.x, area.min.y + 44), area.max}, 2);
        return;
    }
    DrawTreasureList(view, ImVec2(area.min.x, area.min.y + 52), area.max);
}

}  // namespace tq::app
