// The title screen: the game's name, continue or new game (whichever the save manager shows),
// and the first-start panel.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

void CentredTitle(ImFont* font, float y, std::string_view text, ImU32 colour) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // The same size must be used for measuring and drawing, or the text would sit off centre.
    const float size = font->FontSize * font->Scale;
    // The huge width limit and the wrap width of 0 keep the text on one line. Both ends are passed
    // because a string_view need not end in a null character.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size());
    draw.AddText(font, size, ImVec2((Layout::kLogicalWidth - extent.x) / 2, y), colour,
                 text.data(), text.data() + text.size());
}

}  // namespace

// Draws up to two windows, the title and the first-start panel over it, and submits one action
// after both have ended. The panel comes later, so its button would replace an action set by the
// title.
void DrawTitleScreen(ViewContext& view) {
    const SaveScreen& save = view.game.save.screen;
    std::optional<Command> action;

    BeginScreen(view, "##title", InputSurface::Title, look::kBackground);
    // Bands of night sky behind the name.
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // Three bands of 160 fill the screen from 0 down to 480, and the name at 250 lies over the
    // second.
    for (int i = 0; i < 3; ++i)
        view.fills.Add(draw, ImVec2(0, i * 160.0f), ImVec2(Layout::kLogicalWidth, (i + 1) * 160.0f),
                       Packed(palette::kTitleBands[static_cast<size_t>(i)]));
    CentredTitle(view.fonts.title, 250, texts::kGameTitle, ToU32(palette::title::kName));

    if (view.titleNotice && !view.titleNotice->empty()) {
        // Pushed before measuring, since the measured width is used to centre the notice and must
        // come from the font it is drawn in.
        ImGui::PushFont(view.fonts.body);
        const float wrap = 420;
        const ImVec2 extent = MeasureRichText(*view.titleNotice, wrap);
        ImGui::SetCursorPos(ImVec2((Layout::kLogicalWidth - extent.x) / 2, 500));
        RichText(*view.titleNotice, wrap, palette::title::kName);
        ImGui::PopFont();
    }

    const ImVec2 buttonSize(240, 56);
    const float x = (Layout::kLogicalWidth - buttonSize.x) / 2;
    ImGui::SetCursorPos(ImVec2(x, 560));
    // The flag is tested first, so a hidden button is not even submitted. Each button has its own
    // fixed height on the screen, and one alone does not move into the other's place.
    if (save.continueButtonVisible && Button(texts::kContinue, buttonSize))
        action = cmd::ContinueGame{};
    ImGui::SetCursorPos(ImVec2(x, 640));
    if (save.newGameButtonVisible && Button(texts::kNewGame, buttonSize))
        action = cmd::NewGame{};
    // The title's window is closed before the panel opens one of its own.
    ImGui::End();

    if (save.AllowMenuVisible) {
        BeginPanel(view, "##allowMenu", InputSurface::AllowMenu, ImVec2(60, 380), ImVec2(420, 220));
        ImGui::PushFont(view.fonts.body);
        RichText(texts::kAllowMenuTitle, 390, palette::panel::kText);
        Rule(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos(), 390,
             IM_COL32(160, 150, 130, 255));
        // A spacer 4 high, which sets the text off from the rule above it.
        ImGui::Dummy(ImVec2(390, 4));
        RichText(texts::kAllowMenuText, 390, palette::panel::kText);
        ImGui::SetCursorPos(ImVec2(150, 160));
        if (Button(texts::kAllowMenuOk, ImVec2(120, 40))) action = cmd::CloseAllowMenu{};
        ImGui::PopFont();
        ImGui::End();
    }
    view.Submit(action);
}

}  // namespace tq::app
