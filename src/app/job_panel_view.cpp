// The job panel: the hero's picture and job name over the job's figures, opened from a hero row,
// with the button to the hero's skills once the progress shows it.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

void DrawJobPanel(ViewContext& view) {
    const JobPanel& panel = view.game.main.jobPanel;
    if (!panel.visible) return;
    std::optional<Command> action;
    BeginAutoPanel(view, "##JobInfPanel", InputSurface::JobPanel, ImVec2(40, 120), 460, 720);
    ImGui::PushFont(view.fonts.body);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    DrawHeroPicture(view, *ImGui::GetWindowDrawList(), view.game.heroData.ShowHeroID,
                    ImVec2(top.x + 40, top.y + 40), 80);
    ImGui::SetCursorScreenPos(ImVec2(top.x + 96, top.y + 28));
    RichText(panel.jobName, 300, palette::panel::kText);
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + 92));
    RichText(panel.text, 420, palette::panel::kText);
    // The hero's skills, once the progress shows them, beside the close button.
    if (panel.heroSkillButton) {
        ImGui::SetCursorPosX(460 / 2.0f - 130);
        if (ImGui::Button((std::string(texts::kHeroSkillButton) + "##jobPanel").c_str(), ImVec2(120, 36)))
            action = cmd::ShowAllHeroSkillList{};
        ImGui::SameLine(460 / 2.0f + 10);
    } else {
        ImGui::SetCursorPosX((460 - 120) / 2.0f);
    }
    if (ImGui::Button((std::string(texts::kClose) + "##jobPanel").c_str(), ImVec2(120, 36)))
        action = cmd::JobInfClose{};
    ImGui::PopFont();
    ImGui::End();
    view.Submit(action);
}

}  // namespace tq::app
