// The tactics page: the information panel and the ad page, each behind a tab of its own.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

void DrawTacticsPage(ViewContext& view, const PageArea& area) {
    const bool adPage = view.game.adBuff.screen.adPageOpen;
    std::optional<Command> action;
    const ImVec2 tab(120, 36);
    ImGui::SetCursorPos(ImVec2(area.min.x + 12, area.min.y + 10));
    if (!adPage) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(250, 246, 236, 255));
    if (Button(std::string(texts::kTacticsInfoTab) + "##tacticsInfo", tab)) action = cmd::ADPageSelect{false};
    if (!adPage) ImGui::PopStyleColor();
    ImGui::SameLine();
    if (adPage) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(250, 246, 236, 255));
    if (Button(std::string(texts::kTacticsADTab) + "##tacticsAD", tab)) action = cmd::ADPageSelect{true};
    if (adPage) ImGui::PopStyleColor();
    if (adPage) {
        DrawADPage(view, area);
    } else {
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        RichCaption(draw, ImVec2((area.min.x + area.max.x) / 2, area.min.y + 200), texts::kEmptyPage,
                    IM_COL32(140, 130, 120, 255), look::kTextSize, true);
    }
    view.Submit(action);
}

}  // namespace tq::app
