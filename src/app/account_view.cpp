// The account panel: the name field and log-in button while logged out, the name and log-out
// button while logged in, the status line, the device identifier and its copy button.
#include <cstring>
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

constexpr float kWidth = 420;
constexpr float kTextWidth = kWidth - 28;

// The name field starts with the saved name each time the panel opens.
void FillNameFieldOnOpen(TextInputs& in, const NetScreen& s) {
    // Copying happens only on the frame where the panel goes from closed to open. While it stays
    // open, loginPanelWasOpen is already true, so the saved name doesn't overwrite what the player
    // is typing.
    if (s.LoginMenu && !in.loginPanelWasOpen) {
        // strncpy adds no terminating zero when the name reaches its limit. Zeroing the buffer and
        // copying at most size() - 1 bytes keeps the last byte zero, as InputText needs.
        in.loginName.fill('\0');
        std::strncpy(in.loginName.data(), s.NameGrid.c_str(), in.loginName.size() - 1);
    }
    in.loginPanelWasOpen = s.LoginMenu;
}

}  // namespace

void DrawAccountPanel(ViewContext& view) {
    const NetScreen& s = view.game.net.screen;
    TextInputs fallback;
    // Without view.inputs the field edits a local that lasts for this call only, so typed text
    // isn't kept between frames.
    TextInputs& in = view.inputs ? *view.inputs : fallback;
    // This must run before the early return below: the closed state has to be recorded too, or the
    // next opening wouldn't refill the field.
    FillNameFieldOnOpen(in, s);
    if (!s.LoginMenu) return;
    std::optional<Command> action;
    BeginAutoPanel(view, "##LoginMenu", InputSurface::LoginMenu, ImVec2(60, 260), kWidth, 520);
    ImGui::PushFont(view.fonts.body);
    RichText(texts::kAccountTitle, kTextWidth, palette::panel::kText);
    Rule(*ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos(), kTextWidth, IM_COL32(160, 150, 130, 255));
    ImGui::Dummy(ImVec2(kTextWidth, 4));

    if (s.LoginT) {
        RichText(s.NameTxt, kTextWidth, palette::panel::kText);
        if (Button(std::string(texts::kAccountLogOut) + "##logout", ImVec2(150, 40))) action = cmd::退出登录{};
    }
    if (s.LoginF && !s.serviceOff) {
        RichText(texts::kAccountName, kTextWidth, palette::panel::kText);
        ImGui::SetNextItemWidth(kTextWidth - 110);
        const bool entered = ImGui::InputText("##NameGrid", in.loginName.data(), in.loginName.size(),
                                              ImGuiInputTextFlags_EnterReturnsTrue);
        ImGui::SameLine();
        // The button stands first in the condition because || skips its right side. With `entered`
        // first, the button wouldn't be drawn on the frame where Enter is pressed.
        if (Button(std::string(texts::kAccountLogIn) + "##login", ImVec2(100, 0)) || entered)
            action = cmd::Do登录{std::string(in.loginName.data())};
    }
    if (!s.LoginMSG.empty()) RichText(s.LoginMSG, kTextWidth, palette::panel::kNotice);
    ImGui::Dummy(ImVec2(kTextWidth, 4));
    RichText(s.IDTxt, kTextWidth, palette::panel::kDetail);
    if (Button(std::string(texts::kAccountCopy) + "##copyId", ImVec2(150, 40))) {
        action = cmd::复制设备号{};
        // A click at clock time 10 shows the copied notice until 12, and another click starts the
        // span again. The check below runs after this, so the notice appears on the same frame.
        in.copiedUntil = view.clock.now + 2;
    }
    if (view.clock.now < in.copiedUntil) {
        ImGui::SameLine();
        RichText(texts::kAccountCopied, 100, palette::panel::kCopied);
    }
    ImGui::Dummy(ImVec2(kTextWidth, 8));
    ImGui::SetCursorPosX((kWidth - 150) / 2);
    if (Button(std::string(texts::kClose) + "##loginMenu", ImVec2(150, 40))) action = cmd::CloseLoginMenu{};
    ImGui::PopFont();
    ImGui::End();
    view.Submit(action);
}

}  // namespace tq::app
