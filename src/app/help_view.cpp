// The message surfaces: the popup with its related-topic button, the tutorial panel and the
// level-list panel. The topmost open panel takes the input; each closes on its own button (or
// the back key).
#include <algorithm>
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

using HelpAction = std::optional<Command>;

constexpr float kPanelX = 30;
constexpr float kPanelWidth = Layout::kLogicalWidth - 2 * kPanelX;
constexpr float kTextWidth = kPanelWidth - 28;

// A text that takes at most maxHeight and scrolls beyond it.
void ScrollingText(const char* id, const std::string& text, float maxHeight) {
    const float height = std::min(MeasureRichText(text, kTextWidth).y, maxHeight);
    // The height equals maxHeight for a text that is as tall or taller, so this holds only for one
    // that fits. With a limit of 300, a text 120 high is drawn in place, while one 500 high gets a
    // scrolling child of 300.
    if (height < maxHeight) {
        RichText(text, kTextWidth, palette::panel::kText);
        return;
    }
    ImGui::BeginChild(id, ImVec2(kPanelWidth - 20, height), false);
    // Wrapped 16 narrower than it was measured, which leaves room for the scroll bar. The extra
    // lines this may cause only lengthen the scrolling, as the child's height is already fixed.
    RichText(text, kTextWidth - 16, palette::panel::kText);
    ImGui::EndChild();
}

// The id follows "##", so it is not displayed but keeps the close buttons' ImGui ids distinct
// under the same caption.
bool CloseButton(const char* id) {
    ImGui::SetCursorPosX((kPanelWidth - 120) / 2);
    const std::string label = std::string(texts::kClose) + "##" + id;
    return ImGui::Button(label.c_str(), ImVec2(120, 36));
}

// Returns before the window is begun when hidden, so each Begin here meets its End. A click is
// only noted in action; the caller submits it.
void DrawPopup(ViewContext& view, const HelpScreen& screen, HelpAction& action) {
    if (!screen.popup.visible) return;
    BeginAutoPanel(view, "##helpPanel", InputSurface::Popup, ImVec2(kPanelX, 520), kPanelWidth, 430);
    ScrollingText("##helpPanelTxt", screen.popup.text, 300);
    if (screen.relation.visible) {
        const std::string label = screen.relation.label + "##relation";
        if (ImGui::Button(label.c_str())) action = cmd::PressRelationButton{};
    }
    if (CloseButton("popup")) action = cmd::CloseHelp{};
    ImGui::End();
}

void DrawTeach(ViewContext& view, const HelpScreen& screen, HelpAction& action) {
    // A waiting tutorial stays undrawn even though its visible flag is set.
    if (!screen.teach.visible || screen.teach.waiting) return;
    BeginAutoPanel(view, "##teachPanel", InputSurface::Teach, ImVec2(kPanelX, 500), kPanelWidth, 450);
    ScrollingText("##TeachPanelTxt", screen.teach.text, 340);
    if (CloseButton("teach")) action = cmd::CloseTeach{};
    ImGui::End();
}

void DrawList(ViewContext& view, const HelpScreen& screen, HelpAction& action) {
    if (!screen.list.visible) return;
    BeginAutoPanel(view, "##helpListPanel", InputSurface::List, ImVec2(kPanelX, 100), kPanelWidth, 900);
    RichText(screen.list.title, kTextWidth, palette::panel::kText);
    Rule(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos(), kTextWidth,
         IM_COL32(160, 150, 130, 255));
    ImGui::Dummy(ImVec2(kTextWidth, 4));
    // Each row counts for 30 and the list stops growing at 520: 17 rows take 518, while 18 would
    // need 548 and so scroll.
    ImGui::BeginChild("##EFList", ImVec2(kTextWidth, std::min(520.0f, 30.0f * screen.list.rows.size() + 8)),
                      false);
    for (const auto& row : screen.list.rows) {
        // Rows on a dark strip so both level colours read well.
        const ImVec2 p = ImGui::GetCursorScreenPos();
        // The strip goes into the draw list before the text, which therefore lies on top of it.
        ImGui::GetWindowDrawList()->AddRectFilled(p, ImVec2(p.x + kTextWidth - 12, p.y + 26),
                                                  Packed(palette::kLevelRow));
        ImGui::SetCursorScreenPos(ImVec2(p.x + 6, p.y + 3));
        RichText(row.LvTxt, kTextWidth - 24, palette::LevelRowInk(row.color));
    }
    // Ended before the close button is drawn, so the button stays put while the rows scroll.
    ImGui::EndChild();
    if (CloseButton("list")) action = cmd::CloseHelpList{};
    ImGui::End();
}

}  // namespace

// The three panels share one action and it is submitted once, after all are drawn. The popup comes
// last, so its click would replace one from the panels before it.
void DrawHelpPanels(ViewContext& view) {
    const HelpScreen& screen = view.game.help.screen;
    HelpAction action;
    DrawTeach(view, screen, action);
    DrawList(view, screen, action);
    DrawPopup(view, screen, action);
    view.Submit(action);
}

}  // namespace tq::app
