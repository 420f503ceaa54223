// The settings panel: the three options, the version, the save path, the tutorial list, the
// save-text panel's and the credits' buttons, quit; and the credits panel over it.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/credits_text.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

const ImVec2 kPanelPos(20, 60);
const ImVec2 kPanelSize(500, 840);

// Places text at a height inside the current window, in the current font. The default wrap of 460
// is the panel's 500 less a margin of 20 on either side.
void Caption(float y, std::string_view text, const palette::Ink& ink, float wrap = 460) {
    ImGui::SetCursorPos(ImVec2(20, y));
    RichText(text, wrap, ink);
}

}  // namespace

// Draws from the game's const screen state and changes none of it directly. Widgets only fill
// `action`, which is submitted once after the window ends, so at most one command leaves per call
// and a later widget would replace an earlier one's.
void DrawSettingsPanel(ViewContext& view) {
    const SettingScreen& screen = view.game.setting.screen;
    if (!screen.visible) return;
    std::optional<Command> action;
    BeginPanel(view, "##SetMenu", InputSurface::Settings, kPanelPos, kPanelSize);

    ImGui::PushFont(view.fonts.body);
    Caption(16, texts::kSettingsTitle, palette::panel::kText);
    Caption(46, screen.versionText, palette::panel::kHint);

    ImGui::SetCursorPos(ImVec2(20, 90));
    // Checkbox writes through its pointer, so it gets a copy. The stored switch changes only
    // through the command, and the next frame reads it afresh.
    bool set1 = screen.set1Switch;
    if (ImGui::Checkbox(std::string(texts::kSet1Label).c_str(), &set1))
        action = cmd::Set1{set1};

    Caption(144, texts::kSet2Label, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(140, 140));
    ImGui::SetNextItemWidth(320);
    const int current = screen.set2Dropdown;
    // An index outside 0 to 2 shows an empty preview and marks no entry, instead of reading past
    // the table.
    const std::string preview =
        current >= 0 && current < 3 ? std::string(texts::kSet2Entries[current]) : std::string();
    if (ImGui::BeginCombo("##Set2", preview.c_str())) {
        for (int i = 0; i < 3; ++i) {
            const std::string entry(texts::kSet2Entries[i]);
            if (ImGui::Selectable(entry.c_str(), i == current, 0, ImVec2(0, 30)))
                action = cmd::Set2{i};
        }
        ImGui::EndCombo();
    }

    ImGui::SetCursorPos(ImVec2(20, 190));
    bool set3 = screen.set3Switch;
    if (ImGui::Checkbox(std::string(texts::kSet3Label).c_str(), &set3))
        action = cmd::Set3{set3};

    Caption(240, view.game.save.screen.saveWayText, palette::panel::kDetail);

    Caption(318, texts::kTeachListLabel, palette::panel::kText);
    // Counts only the buttons drawn, so hidden ones leave no gaps in the grid.
    int shown = 0;
    for (int k = 0; k < SettingScreen::kTeachButtons; ++k) {
        if (!screen.teachButtonVisible[k]) continue;
        // Three columns, filled row by row. The fifth visible button has shown = 4, so column 1
        // and row 1, which puts it at (176, 394).
        ImGui::SetCursorPos(ImVec2(20 + (shown % 3) * 156.0f, 350 + (shown / 3) * 44.0f));
        // The part after ## is not displayed but makes the ImGui ID. Using k, not shown, keeps a
        // button's ID the same when others appear or vanish.
        const std::string label =
            std::string(kTeachList[k].label) + "##teach" + std::to_string(k);
        if (ImGui::Button(label.c_str(), ImVec2(148, 36))) action = cmd::SwitchHelpName{std::string(kTeachList[k].topic)};
        ++shown;
    }

    // Below the tutorial list at its longest (eight rows).
    ImGui::SetCursorPos(ImVec2(20, 712));
    if (Button(texts::kSaveTextButton, ImVec2(300, 44))) action = cmd::ShowSaveTextMenu{};
    ImGui::SetCursorPos(ImVec2(330, 712));
    // The credits only show: opening them is no game input, so it stays with the window.
    if (Button(texts::kCreditsButton, ImVec2(150, 44)) && view.inputs) view.inputs->creditsOpen = true;

    ImGui::SetCursorPos(ImVec2(40, 770));
    // Both colours apply to the quit button alone; the pop count below must match the pushes.
    ImGui::PushStyleColor(ImGuiCol_Button, Packed(palette::kQuit));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Packed(palette::kQuitHovered));
    if (ImGui::Button(std::string(texts::kQuit).c_str(), ImVec2(190, 48)))
        action = cmd::OnCloseGame{};
    ImGui::PopStyleColor(2);
    ImGui::SetCursorPos(ImVec2(270, 770));
    if (ImGui::Button((std::string(texts::kClose) + "##settings").c_str(), ImVec2(190, 48)))
        action = cmd::CloseSetMenu{};
    ImGui::PopFont();
    ImGui::End();
    view.Submit(action);
    // These two open windows of their own, so they run after this panel's End, and being drawn
    // later they lie over it.
    DrawSaveTextPanel(view);
    DrawCreditsPanel(view);
}

// The open flag lives in the window's inputs, not in the game, so closing this panel sends no
// command. Without inputs nothing is drawn.
void DrawCreditsPanel(ViewContext& view) {
    if (!view.inputs || !view.inputs->creditsOpen) return;
    if (!view.game.setting.screen.visible) {
        view.inputs->creditsOpen = false;
        return;
    }
    // Uses the settings' own input surface, as the game has no part in whether the credits are
    // open.
    BeginPanel(view, "##credits", InputSurface::Settings, ImVec2(30, 80), ImVec2(480, 800));
    ImGui::PushFont(view.fonts.body);
    Caption(16, texts::kCreditsTitle, palette::panel::kText);
    // On the panel's own paper, scrolling.
    ImGui::SetCursorPos(ImVec2(16, 50));
    // The child scrolls by itself and ends at 720, which keeps the close button at 734 in place
    // however long the credits are. EndChild is due whatever BeginChild returns.
    ImGui::BeginChild("##creditsText", ImVec2(448, 670), false);
    ImGui::SetCursorPos(ImVec2(4, 4));
    // Starting at 4 and wrapping at 430 leaves 14 of the child's 448 free on the right, where a
    // vertical scrollbar appears.
    RichText(CreditsMarkup(view.pictures.Atlas().Credits(), texts::kCreditsNoArt, texts::kCreditsFont), 430,
             palette::panel::kText);
    ImGui::EndChild();
    ImGui::SetCursorPos(ImVec2(145, 734));
    if (ImGui::Button((std::string(texts::kClose) + "##credits").c_str(), ImVec2(190, 48)))
        view.inputs->creditsOpen = false;
    ImGui::PopFont();
    ImGui::End();
}

}  // namespace tq::app
