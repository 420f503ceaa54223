// The formation editor on the hero page, its hero picker and the saved-team menu.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/screens.h"
#include "stats/jobs.h"

namespace tq::app {
namespace {

constexpr float kSlotSize = 64;

// A hero's picture as the editor shows it: its portrait, an empty frame, or the "not set" mark.
void SlotPicture(ViewContext& view, ImDrawList& draw, ImVec2 c, float size, int32_t hero, bool notSet) {
    // Hero ids start at 1; 0 or less means nobody stands here, and only then does notSet choose
    // between the two captions.
    if (hero >= 1) {
        DrawHeroPicture(view, draw, hero, c, size);
        return;
    }
    const ImVec2 min(c.x - size / 2, c.y - size / 2), max(c.x + size / 2, c.y + size / 2);
    draw.AddRectFilled(min, max, Packed(palette::kSlot));
    FrameRect(draw, min, max, IM_COL32(150, 140, 120, 255), 2);
    RichCaption(draw, c, notSet ? texts::kSlotNotSet : texts::kSlotEmpty, palette::slot::kCaption, look::kTextSize,
                true);
}

}  // namespace

// Draws the three kind tabs, the slots and the bottom buttons, gathering the click in one optional
// command that is submitted once at the end. A later control's click would replace an earlier
// one's, so a frame yields at most one command.
void DrawFormationEditor(ViewContext& view, const PageArea& area) {
    const FormationScreen& f = view.game.heroData.formation;
    std::optional<Command> action;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const float left = area.min.x;
    const float top = area.min.y;
    // The three kinds; the one shown is lit.
    for (int32_t k = 0; k < 3; ++k) {
        ImGui::SetCursorPos(ImVec2(left + 20 + k * 130.0f, top + 10));
        // Kept in a local so that the push before the button and the pop after it are decided by
        // the same value; an unpaired one would leave the style stack unbalanced.
        const bool lit = f.kindAlpha[static_cast<size_t>(k)] > 0.5f;
        if (lit) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label = std::string(texts::kFormationKinds[static_cast<size_t>(k)]) + "##kind" + std::to_string(k);
        if (ImGui::Button(label.c_str(), ImVec2(120, 34))) action = cmd::SetFormation{k};
        if (lit) ImGui::PopStyleColor();
    }
    // The eight slots at the editor geometry, around the page's middle.
    const ImVec2 centre((area.min.x + area.max.x) / 2, top + 210);
    // Slots are numbered from 1, so index 0 of the array is not read here, and the same number
    // travels in the command.
    for (int32_t a = 1; a <= 8; ++a) {
        const FormationScreen::Slot& slot = f.slots[static_cast<size_t>(a)];
        // Slot positions grow upward while the screen's y grows downward, hence the minus. A slot
        // at (100, 50) lands 75 right of the centre and 45 above it.
        const ImVec2 c(centre.x + slot.position.x * 0.75f, centre.y - slot.position.y * 0.9f);
        SlotPicture(view, draw, c, kSlotSize, slot.hero, slot.notSet);
        ImGui::SetCursorPos(ImVec2(c.x - kSlotSize / 2, c.y - kSlotSize / 2));
        // The picture goes straight to the draw list and makes no control, so an invisible button
        // over the same square takes the click. The slot number in its id keeps the eight buttons
        // apart.
        if (ImGui::InvisibleButton(("##slot" + std::to_string(a)).c_str(), ImVec2(kSlotSize, kSlotSize)))
            action = cmd::ShowHeroFormationMenu{a};
    }
    const float buttonsY = area.max.y - 56;
    ImGui::SetCursorPos(ImVec2(left + 20, buttonsY));
    if (Button(texts::kFormationApply, ImVec2(150, 44), f.FormationChangeButton)) action = cmd::DoFormationSet{};
    if (f.teamButtons) {
        ImGui::SetCursorPos(ImVec2(left + 200, buttonsY));
        // Saving and loading open the same menu; the argument, 1 or 2, tells which was asked for.
        if (Button(texts::kTeamSave, ImVec2(150, 44))) action = cmd::TeamMenuOpen{1};
        ImGui::SetCursorPos(ImVec2(left + 370, buttonsY));
        if (Button(texts::kTeamLoad, ImVec2(150, 44))) action = cmd::TeamMenuOpen{2};
    }
    view.Submit(action);
}

// Draws the hero picker and the team menu as separate windows, each only while its own flag is
// set. They share one command, so the team menu, drawn second, has the last word.
void DrawFormationPanels(ViewContext& view) {
    const FormationScreen& f = view.game.heroData.formation;
    std::optional<Command> action;
    if (f.picker.visible) {
        BeginPanel(view, "##heroFormationMenu", InputSurface::FormationPicker, ImVec2(20, 470), ImVec2(500, 470));
        ImGui::PushFont(view.fonts.body);
        RichText(texts::kPickerTitle, 460, palette::panel::kText);
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        // Counts the heroes drawn, not the ids passed, so a hidden hero leaves no hole in the
        // grid.
        int shown = 0;
        for (int32_t id = 1; id <= UI::HeroMax; ++id) {
            if (!f.picker.entryVisible[static_cast<size_t>(id)]) continue;
            // Six cells to a row, 78 apart across and 92 down. The eighth hero shown has shown =
            // 7, which gives column 1 of row 1, at (98, 136) in the window.
            const ImVec2 at(20 + (shown % 6) * 78.0f, 44 + (shown / 6) * 92.0f);
            // The draw list works in screen coordinates and SetCursorPos in window ones, so the
            // cell is kept in both.
            const ImVec2 screen(ImGui::GetWindowPos().x + at.x, ImGui::GetWindowPos().y + at.y);
            DrawHeroPicture(view, draw, id, ImVec2(screen.x + 32, screen.y + 32), 62);
            RichCaption(draw, ImVec2(screen.x + 32, screen.y + 76), f.picker.entryLvTxt[static_cast<size_t>(id)],
                        palette::panel::kText, look::kTextSize, true);
            ImGui::SetCursorPos(at);
            if (ImGui::InvisibleButton(("##pick" + std::to_string(id)).c_str(), ImVec2(64, 88)))
                action = cmd::SetFormationHero{id};
            ++shown;
        }
        ImGui::SetCursorPos(ImVec2(60, 410));
        // Hero 0 is the id of an empty slot, so clearing goes through the same command as picking.
        if (Button(texts::kPickerClear, ImVec2(170, 44))) action = cmd::SetFormationHero{0};
        ImGui::SetCursorPos(ImVec2(270, 410));
        if (Button(std::string(texts::kClose) + "##picker", ImVec2(170, 44))) action = cmd::FormationOnChange{};
        ImGui::PopFont();
        ImGui::End();
    }
    if (f.teamMenu.visible) {
        BeginPanel(view, "##teamMenu", InputSurface::TeamMenu, ImVec2(20, 300), ImVec2(500, 420));
        ImGui::PushFont(view.fonts.body);
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        for (int32_t t = 0; t < 3; ++t) {
            // A hidden team keeps its place empty, because the row's y comes from t itself: the
            // third team is at 212 whether or not the others show.
            if (!f.teamMenu.rowVisible[static_cast<size_t>(t)]) continue;
            const ImVec2 at(16, 20 + t * 96.0f);
            const ImVec2 origin = ImGui::GetWindowPos();
            RichCaption(draw, ImVec2(origin.x + at.x, origin.y + at.y), "编队" + std::to_string(t + 1),
                        palette::panel::kText, look::kTextSize, false);
            for (int32_t a = 1; a <= 8; ++a) {
                const int32_t hero = f.teamMenu.rowHeroes[static_cast<size_t>(t)][static_cast<size_t>(a)];
                // Pictures 52 wide stand 57 apart, leaving gaps of 5. The eighth is centred 441
                // from the window's left and ends at 467, inside the row's button, which reaches
                // 484.
                SlotPicture(view, draw, ImVec2(origin.x + at.x + 26 + (a - 1) * 57.0f, origin.y + at.y + 56), 52, hero, false);
            }
            ImGui::SetCursorPos(at);
            if (ImGui::InvisibleButton(("##team" + std::to_string(t)).c_str(), ImVec2(468, 90)))
                action = cmd::TeamOnClick{t};
        }
        ImGui::SetCursorPos(ImVec2(60, 360));
        // The flag is tested first, so while it is false the button is neither drawn nor
        // clickable.
        if (f.teamMenu.TeamAutoOff && Button(texts::kTeamAutoOff, ImVec2(170, 44))) action = cmd::TeamAutoOff{};
        ImGui::SetCursorPos(ImVec2(270, 360));
        if (Button(std::string(texts::kClose) + "##teams", ImVec2(170, 44))) action = cmd::CloseTeamMenu{};
        ImGui::PopFont();
        ImGui::End();
    }
    view.Submit(action);
}

}  // namespace tq::app
