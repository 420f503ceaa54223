// The ad consent menu, the ad menu (its inner panel somewhere else each time it opens) and the
// desktop ad provider's video, which covers the whole window while it plays.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

constexpr float kMenuWidth = 380;
constexpr float kMenuHeight = 470;
// Where the inner panel sits with no offset: offsets of -80..79 and -150..149 keep it inside.
const ImVec2 kMenuPlace((Layout::kLogicalWidth - kMenuWidth) / 2, 300);
// 380 - 28 = 352, which leaves the margin of 14 on each side that the cursor positions in DrawMenu
// also use.
constexpr float kTextWidth = kMenuWidth - 28;

// Leaves a pressed button's command in `action` for DrawADMenus to submit. The two buttons span 40
// to 190 and 230 to 380 in a panel 420 wide, so both outer margins are 40.
void DrawConsentMenu(ViewContext& view, std::optional<Command>& action) {
    BeginPanel(view, "##ADAllowMenu", InputSurface::ADAllowMenu, ImVec2(60, 360), ImVec2(420, 230));
    ImGui::PushFont(view.fonts.body);
    RichText(texts::kADAllowTitle, 390, palette::panel::kText);
    Rule(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos(), 390, IM_COL32(160, 150, 130, 255));
    ImGui::Dummy(ImVec2(390, 4));
    RichText(texts::kADAllowText, 390, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(40, 166));
    if (Button(std::string(texts::kADAllowYes) + "##adAllow", ImVec2(150, 44))) action = cmd::ADUseAllow{};
    ImGui::SetCursorPos(ImVec2(230, 166));
    if (Button(std::string(texts::kADAllowNo) + "##adNoAllow", ImVec2(150, 44))) action = cmd::ADUseNOAllow{};
    ImGui::PopFont();
    ImGui::End();
}

// The texts flow down from the top, while the button rows are placed from the bottom edge, at 300,
// 352 and 408. Longer texts therefore don't push the buttons, but they must end above 300 to stay
// clear of them.
void DrawMenu(ViewContext& view, std::optional<Command>& action) {
    const ADbuffScreen& s = view.game.adBuff.screen;
    const ImVec2 pos(kMenuPlace.x + s.ADMenuIn.x, kMenuPlace.y + s.ADMenuIn.y);
    BeginPanel(view, "##ADMenu", InputSurface::ADMenu, pos, ImVec2(kMenuWidth, kMenuHeight));
    ImGui::PushFont(view.fonts.body);
    RichText(s.ADTitle, kTextWidth, palette::panel::kNotice);
    Rule(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos(), kTextWidth, IM_COL32(160, 150, 130, 255));
    ImGui::Dummy(ImVec2(kTextWidth, 4));
    RichText(s.ADInf, kTextWidth, palette::panel::kText);
    ImGui::Dummy(ImVec2(kTextWidth, 6));
    RichText(s.ADUseTimesTxt, kTextWidth, palette::panel::kAdCounts);
    RichText(view.game.vantuAD.screen.MSG, kTextWidth, palette::panel::kHint);

    const ImVec2 wide(kTextWidth, 44);
    ImGui::SetCursorPos(ImVec2(14, kMenuHeight - 170));
    // There are three cases: a live button when ADOKButton is set, a waiting one whose result is
    // ignored while only ADRead is set, and otherwise an empty row. Both buttons share the id
    // ##adWatch, so ImGui treats them as one widget whose label changes.
    if (s.ADOKButton) {
        ImGui::PushStyleColor(ImGuiCol_Button, Packed(palette::kWatch));
        if (Button(std::string(texts::kADWatch) + "##adWatch", wide)) action = cmd::showAutoAd{};
        // The pop stands outside the button's if, so it matches the push whether or not the button
        // was pressed.
        ImGui::PopStyleColor();
    } else if (view.game.adBuff.ADRead) {
        Button(std::string(texts::kADWaiting) + "##adWatch", wide, false);
    }
    ImGui::SetCursorPos(ImVec2(14, kMenuHeight - 118));
    // With NOAD false the row stays empty, and the buttons below keep their place.
    if (s.NOAD && Button(std::string(texts::kADNoAd) + "  " + s.NOADTxt + "##noAD", wide))
        action = cmd::Do消耗次数{};
    ImGui::SetCursorPos(ImVec2(14, kMenuHeight - 62));
    if (Button(std::string(texts::kADAccount) + "##adAccount", ImVec2(150, 44))) action = cmd::ShowLoginMenu{};
    ImGui::SetCursorPos(ImVec2(kMenuWidth - 164, kMenuHeight - 62));
    if (Button(std::string(texts::kClose) + "##adMenu", ImVec2(150, 44))) action = cmd::CloseADMenu{};
    ImGui::PopFont();
    ImGui::End();
}

}  // namespace

// Both menus write to one `action`, so a frame submits at most one command. DrawMenu runs last,
// and a press there would replace one from the consent menu.
void DrawADMenus(ViewContext& view) {
    const ADbuffScreen& s = view.game.adBuff.screen;
    std::optional<Command> action;
    if (s.ADAllowMenu) DrawConsentMenu(view, action);
    if (s.ADMenu) DrawMenu(view, action);
    view.Submit(action);
}

void DrawADVideo(ViewContext& view) {
    const platform::AdPlayerState& player = view.game.vantuAD.screen.player;
    if (!player.showing) return;
    std::optional<Command> action;
    // The window starts at (0, 0), so the draw-list coordinates and the cursor positions used
    // below describe the same points.
    BeginPanel(view, "##ADVideo", InputSurface::ADVideo, ImVec2(0, 0),
               ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight), Packed(palette::kVideoBackground));
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    ImGui::PushFont(view.fonts.body);
    // The "video": slow bands of colour under its caption, moving with the window's own clock.
    const ImVec2 top(20, 220), bottom(Layout::kLogicalWidth - 20, 560);
    // The phase runs from 0 up to 80 and then wraps. Bands are also 80 apart, so at the wrap each
    // lands where its neighbour was and the motion shows no jump.
    const float phase = std::fmod(view.clock.now * 60.0f, 80.0f);
    // Starting one period left of the frame lets a band slide in from the edge. With phase 70 the
    // first spans 10 to 50 and is cut to 20 to 50; with phase 30 it spans -30 to 10, comes out
    // empty and is skipped.
    for (float x = top.x - 80 + phase; x < bottom.x; x += 80) {
        const float x0 = std::max(x, top.x), x1 = std::min(x + 40, bottom.x);
        if (x1 > x0) view.fills.Add(draw, ImVec2(x0, top.y), ImVec2(x1, bottom.y), Packed(palette::kVideoBand));
    }
    FrameRect(draw, top, bottom, IM_COL32(90, 90, 110, 255), 2);
    RichCaption(draw, ImVec2(Layout::kLogicalWidth / 2, (top.y + bottom.y) / 2), texts::kVideoCaption,
                palette::video::kText, look::kTextSize, true);
    // The countdown and its bar.
    const int left = static_cast<int>(std::ceil(player.secondsLeft - 1e-6));
    const std::string countdown = left > 0 ? std::to_string(left) + std::string(texts::kVideoLeft)
                                           : std::string(texts::kVideoDone);
    RichCaption(draw, ImVec2(Layout::kLogicalWidth / 2, 610), countdown, palette::video::kCountdown,
                look::kTextSize, true);
    // The share already played: 12 of 30 seconds left gives 0.6. A length of zero counts as
    // finished, which avoids dividing by zero, and the clamp below keeps the bar within its track.
    const float done = player.seconds > 0 ? static_cast<float>(1 - player.secondsLeft / player.seconds) : 1;
    const ImVec2 barMin(60, 640), barMax(Layout::kLogicalWidth - 60, 652);
    view.fills.Add(draw, barMin, barMax, IM_COL32(50, 50, 60, 255));
    view.fills.Add(draw, barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * std::clamp(done, 0.0f, 1.0f), barMax.y),
                   IM_COL32(250, 200, 90, 255));
    ImGui::SetCursorPos(ImVec2(Layout::kLogicalWidth - 230, 24));
    ImGui::PushStyleColor(ImGuiCol_Button, Packed(palette::kVideoClose));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Packed(palette::kVideoCloseHovered));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Packed(palette::kVideoClosePressed));
    ImGui::PushStyleColor(ImGuiCol_Text, ToU32(palette::video::kClose));
    // The button is drawn whatever the countdown says, and the view submits the same command
    // before and after the end. Telling an early close from a finished video is left to the
    // command's handling.
    if (Button(std::string(texts::kVideoClose) + "##adVideoClose", ImVec2(206, 40))) action = cmd::CloseAdVideo{};
    // The count must equal the four colours pushed above, or the style stack would be unbalanced
    // for whatever is drawn next.
    ImGui::PopStyleColor(4);
    ImGui::PopFont();
    ImGui::End();
    view.Submit(action);
}

}  // namespace tq::app
