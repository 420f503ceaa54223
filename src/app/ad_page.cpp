// The ad page of the tactics page: the time buff's button and the Exp top-up's value, button
// and cooldown.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

// Draws two panels of one shape, each placed relative to y. The same x and y serve as draw-list
// coordinates, which count from the screen, and as cursor positions, which count from the window,
// so text and panel line up only while the host window sits unscrolled at the screen's origin.
void DrawADPage(ViewContext& view, const PageArea& area) {
    const ADbuffScreen& s = view.game.adBuff.screen;
    std::optional<Command> action;
    const float x = area.min.x + 24, width = area.max.x - area.min.x - 48;
    ImDrawList& draw = *ImGui::GetWindowDrawList();

    float y = area.min.y + 70;
    view.fills.Add(draw, ImVec2(x - 10, y - 10), ImVec2(x + width + 10, y + 150), look::kPanel);
    ImGui::SetCursorPos(ImVec2(x, y));
    RichText(texts::kADPageTimeBuff, width, palette::panel::kText);
    const int32_t buff = view.game.gameData.ADBuff;
    if (buff > 0) {
        ImGui::SetCursorPosX(x);
        RichText(std::string(texts::kADPageBuffLeft) + std::to_string(buff) + std::string(texts::kADPageTicks),
                 width, palette::panel::kBuffLeft);
    }
    // An absolute position keeps the button in place whether or not the line with the remaining
    // ticks was drawn above it.
    ImGui::SetCursorPos(ImVec2(x, y + 92));
    if (Button("外部资本介入##adTimeBuff", ImVec2(220, 44))) action = cmd::外部资本介入{};

    // A panel spans y - 10 to y + 150, so a step of 190 leaves a gap of 30.
    y += 190;
    view.fills.Add(draw, ImVec2(x - 10, y - 10), ImVec2(x + width + 10, y + 150), look::kPanel);
    ImGui::SetCursorPos(ImVec2(x, y));
    RichText(texts::kADPageExp, width, palette::panel::kText);
    ImGui::SetCursorPosX(x);
    RichText(s.ADExpValTxt, width, palette::panel::kAdCounts);
    ImGui::SetCursorPos(ImVec2(x, y + 92));
    // When ADExpButton is false, && skips the Button call, so nothing is drawn here. The cooldown
    // text below uses nearly the same spot and has its own flag.
    if (s.ADExpButton && Button("Exp填充##adExp", ImVec2(220, 44))) action = cmd::Exp填充{};
    if (s.ADExpCDTxtVisible) {
        ImGui::SetCursorPos(ImVec2(x, y + 100));
        RichText(s.ADExpCDTxt, width, palette::panel::kCooldown);
    }
    view.Submit(action);
}

}  // namespace tq::app
