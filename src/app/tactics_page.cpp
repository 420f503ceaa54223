// The tactics page: the summary, the automation settings (once the progress shows them), the
// owned treasures (once the first box was opened) and the ad page, each behind a tab of its own.
#include <imgui.h>
#include <imgui_stdlib.h>  // after imgui.h, which it does not include

#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"
#include "app/treasure_art.h"

namespace tq::app {
namespace {

using TacticsAction = std::optional<Command>;

constexpr float kTabsHeight = 52;
using namespace look::light;

// Which page the tabs light: the treasure list and the ad page are their managers' own.
int OpenPage(const Game& g) {
    // The order decides: an open ad page wins over a visible treasure list, and both win over the
    // stored page. With page 4 stored and the ad page open the result is 6, and once it closes
    // page 4 is back.
    if (g.adBuff.screen.adPageOpen) return 6;
    if (g.treasure.list.visible) return 5;
    return g.tactics.tactics.page;
}

void DrawTabs(const ViewContext& view, const PageArea& area, TacticsAction& action) {
    const Game& g = view.game;
    const MainScreen::SysMenu& m = g.main.screen.sysMenu;
    const int open = OpenPage(g);
    float x = area.min.x + 12;
    // Draws one tab and moves x on by its width of 110 plus a gap of 8. A tab that is left out
    // does not move x, so with both optional tabs missing the remaining two stand at 12 and 130
    // from the left edge.
    auto tab = [&](std::string_view label, int id) {
        ImGui::SetCursorPos(ImVec2(x, area.min.y + 10));
        const bool lit = open == id;
        if (lit) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        if (Button(std::string(label) + "##tactics" + std::to_string(id), ImVec2(110, 36))) action = cmd::TacticsMenuSelect{id};
        if (lit) ImGui::PopStyleColor();
        x += 118;
    };
    // The ids must match the values of OpenPage and the cases in DrawTacticsPage. Page 2 has no
    // tab, so none is lit while it is open.
    tab(texts::kTacticsInfoTab, 1);
    if (m.Menu2_3) tab(texts::kTacticsAutoTab, 4);
    if (m.Menu2_4) tab(texts::kTreasureTab, 5);
    tab(texts::kTacticsADTab, 6);
}

void DrawSummary(const ViewContext& view, ImVec2 min, ImVec2 max) {
    // SetCursorPos counts from the corner of the current window, so the area's coordinates are
    // used as window coordinates here, and the 16 and 8 below count from the child's corner.
    ImGui::SetCursorPos(min);
    ImGui::BeginChild("##TacticsInf", ImVec2(max.x - min.x, max.y - min.y), false);
    ImGui::SetCursorPos(ImVec2(16, 8));
    RichText(view.game.tactics.tactics.TacticsInfTxt, max.x - min.x - 32, palette::page::kText);
    ImGui::EndChild();
}

// A number box: shows the stored value until the player edits it, and hands the typed text on
// when the edit ends (Enter, or a click elsewhere).
void NumberBox(ViewContext& view, int id, const std::string& stored, float x, float y, TacticsAction& action) {
    // The ids start at 1 and the arrays at 0. Both references point into view.inputs, because the
    // half-typed text and the editing flag have to last from one frame to the next.
    std::string& text = view.inputs->autoSet[static_cast<size_t>(id - 1)];
    bool& editing = view.inputs->autoSetEditing[static_cast<size_t>(id - 1)];
    // While the box is being edited the stored value must not be copied in, or it would overwrite
    // the typing in each frame.
    if (!editing) text = stored;
    ImGui::SetCursorPos(ImVec2(x, y));
    ImGui::SetNextItemWidth(200);
    ImGui::InputText(("##autoSet" + std::to_string(id)).c_str(), &text, ImGuiInputTextFlags_CharsScientific);
    // True in the one frame in which an edited box loses focus. editing still holds last frame's
    // value then, so text is what the player typed. From the next frame on the box shows the
    // stored value again, whatever the command made of it.
    if (ImGui::IsItemDeactivatedAfterEdit()) action = cmd::AutoSetChange{id, text};
    // Has to come after the test above and before any other item, since it asks about this input
    // box.
    editing = ImGui::IsItemActive();
}

void DrawAutoSet(ViewContext& view, ImVec2 min, TacticsAction& action) {
    const AutoSetScreen& s = view.game.tactics.tactics.autoSet;
    const float left = min.x + 20;
    // The running height of the form. The lambdas capture it by reference, and each setting adds
    // its own height only if drawn, so the later ones close up when a group is missing.
    float y = min.y + 8;
    auto label = [&](std::string_view text) {
        ImGui::SetCursorPos(ImVec2(left, y + 6));
        RichText(text, 250, palette::page::kText);
    };
    label(texts::kAutoKeepLabel);
    NumberBox(view, 1, s.ExpAutoKeep, left + 270, y, action);
    y += 46;
    label(texts::kHeroMaxCostLabel);
    NumberBox(view, 2, s.HeroAutoMaxCost, left + 270, y, action);
    y += 46;
    if (s.skillGroup) {
        label(texts::kSkillMaxCostLabel);
        NumberBox(view, 3, s.SkillAutoMaxCost, left + 270, y, action);
        y += 46;
        ImGui::SetCursorPos(ImVec2(left, y));
        // The checkbox flips only this copy. The command carries no value, and the next frame
        // reads the stored flag again.
        bool hide = s.HideMaxSkillOn;
        if (ImGui::Checkbox(std::string(texts::kHideMaxSkillLabel).c_str(), &hide)) action = cmd::HideMaxSkillChange{};
        y += 46;
    }
    // mode is what TeamMenuOpen gets, and it also keeps the ids of the two buttons apart, as their
    // visible text is the same.
    const auto team = [&](std::string_view text, const std::string& value, int32_t mode) {
        label(std::string(text) + "：" + value);
        ImGui::SetCursorPos(ImVec2(left + 380, y));
        if (Button(std::string(texts::kChange) + "##team" + std::to_string(mode), ImVec2(96, 34)))
            action = cmd::TeamMenuOpen{mode};
        y += 46;
    };
    if (s.team150Visible) team(texts::kTeam150Label, s.team150, 3);
    if (s.team350Visible) team(texts::kTeam350Label, s.team350, 4);
    if (s.rareVisible) {
        label(texts::kRareSelectLabel);
        const std::string name = Treasure::GetRareName(s.rarePicture);
        if (TreasurePictureButton(view, "##rareSelect", ImVec2(left + 270, y - 4), 48,
                                  TreasurePicture{"TreasureImgSp", s.rarePicture}, 2, name))
            action = cmd::RareSelectChange{};
        ImGui::SetCursorPos(ImVec2(left + 330, y + 6));
        RichText(name, 150, palette::page::kText);
        // A step of 60 instead of 46, because the 48 high picture needs more room.
        y += 60;
    }
    ImGui::SetCursorPos(ImVec2(left, y + 4));
    RichText(texts::kAutoSetHint, 480, palette::page::kSubtle);
}

}  // namespace

// The tabs and the body both ask OpenPage, so the lit tab and the page shown agree. Only the
// automation settings and the tabs write to action here. The ad page is given the whole area, the
// others start below the tabs.
void DrawTacticsPage(ViewContext& view, const PageArea& area) {
    const Game& g = view.game;
    TacticsAction action;
    DrawTabs(view, area, action);
    const ImVec2 min(area.min.x, area.min.y + kTabsHeight);
    switch (OpenPage(g)) {
        case 1: DrawSummary(view, min, area.max); break;
        case 2: DrawTreeList(view, 1, min, area.max); break;
        case 4: DrawAutoSet(view, min, action); break;
        case 5: DrawTreasureList(view, min, area.max); break;
        case 6: DrawADPage(view, area); break;
        default: break;
    }
    view.Submit(action);
}

}  // namespace tq::app
