// The time-sand reset screen (the gain, the start level and the difficulty, confirm and close),
// the quiz panel over it, and the reset's transition drawn over everything.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/captured_texture.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

using PanelAction = std::optional<Command>;

// Where the screens stand before their random offsets: anywhere within them they stay whole.
const ImVec2 kReStartAnchor(70, 260);
const ImVec2 kReStartSize(400, 440);
const ImVec2 kQuizAnchor(70, 320);
const ImVec2 kQuizSize(400, 320);

// A drop-down of the reset screen; `selected` -1 shows the first entry (the cleared selection
// means it).
void Dropdown(const char* id, const std::vector<std::string>& entries, int32_t selected, bool enabled,
              Command (*pick)(int32_t), PanelAction& action) {
    // The sign is tested before the cast, as -1 would turn into a huge size_t. An index past the
    // end also falls back to entry 0.
    const size_t shown = selected >= 0 && static_cast<size_t>(selected) < entries.size() ? static_cast<size_t>(selected) : 0;
    const std::string preview = entries.empty() ? std::string() : entries[shown];
    ImGui::SetNextItemWidth(200);
    if (!enabled) BeginGreyed();
    if (ImGui::BeginCombo(id, preview.c_str())) {
        // The number after ## is not displayed but is part of ImGui's id, so two entries with the
        // same text remain separate choices.
        for (size_t i = 0; i < entries.size(); ++i)
            if (ImGui::Selectable((entries[i] + "##" + std::to_string(i)).c_str(), i == shown, 0, ImVec2(0, 30)))
                action = pick(static_cast<int32_t>(i));
        ImGui::EndCombo();
    }
    if (!enabled) EndGreyed();
}

// Lays the panel out from top to bottom and records a click in `action` without carrying it out.
// The two selection rows are optional, so y carries the running height and what follows moves up
// when a row is missing.
void DrawReStartMenu(ViewContext& view, PanelAction& action) {
    const ReStartScreen& s = view.game.reStart.screen;
    if (!s.ReStartMenu) return;
    const ImVec2 pos(kReStartAnchor.x + s.offset.x, kReStartAnchor.y + s.offset.y);
    BeginPanel(view, "##ReStartMenu", InputSurface::ReStartMenu, pos, kReStartSize);
    ImGui::PushFont(view.fonts.body);
    const float inner = kReStartSize.x - 40;
    ImGui::SetCursorPos(ImVec2(20, 16));
    RichText(texts::kReStartTitle, inner, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(20, 50));
    RichText(s.ReStartGetTxt, inner, palette::panel::kReStartGain);
    // While a reset runs, both drop-downs and both buttons are drawn as disabled.
    const bool enabled = !s.resetting;
    // With both rows shown, y goes 112, 160, 208 and the warning stands at 214; with neither it
    // stands at 118. The buttons are placed from the panel's bottom edge and do not move.
    float y = 112;
    if (s.NextHardSetGrid) {
        ImGui::SetCursorPos(ImVec2(20, y + 6));
        RichText(texts::kDifficultyLabel, 150, palette::panel::kText);
        ImGui::SetCursorPos(ImVec2(170, y));
        const std::vector<std::string> kinds(texts::kDifficulties.begin(), texts::kDifficulties.end());
        // The plus turns the captureless lambda into the plain function pointer that Dropdown
        // takes.
        Dropdown("##NextHardSet", kinds, s.NextHardSet, enabled,
                 +[](int32_t v) { return Command(cmd::难度选择时{v}); }, action);
        y += 48;
    }
    if (s.BossStartLvGrid) {
        ImGui::SetCursorPos(ImVec2(20, y + 6));
        RichText(texts::kStartLvLabel, 150, palette::panel::kText);
        ImGui::SetCursorPos(ImVec2(170, y));
        Dropdown("##BossStartLvSet", s.BossStartLvSet, s.BossStartLvValue, enabled,
                 +[](int32_t v) { return Command(cmd::BossStartLvSet{v}); }, action);
        y += 48;
    }
    ImGui::SetCursorPos(ImVec2(20, y + 6));
    RichText(texts::kReStartWarning, inner, palette::panel::kHint);
    ImGui::SetCursorPos(ImVec2(20, kReStartSize.y - 70));
    ImGui::PushStyleColor(ImGuiCol_Button, Packed(palette::kReStartButton));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Packed(palette::kReStartHovered));
    if (Button(s.resetting ? std::string(texts::kReStarting) + "##doReStart" : std::string(texts::kDoReStart) + "##doReStart",
               ImVec2(170, 48), enabled))
        action = cmd::DoReStart{};
    // Must match the two colours pushed above, or the style would leak into the widgets that
    // follow.
    ImGui::PopStyleColor(2);
    ImGui::SetCursorPos(ImVec2(kReStartSize.x - 190, kReStartSize.y - 70));
    if (Button(std::string(texts::kClose) + "##reStartClose", ImVec2(170, 48), enabled)) action = cmd::CloseReStartMenu{};
    ImGui::PopFont();
    ImGui::End();
}

// Shows the question with four answers. Whether an answer is right is read from q.correct at the
// click, and the command carries the answer's index.
void DrawQuiz(ViewContext& view, PanelAction& action) {
    const QuizScreen& q = view.game.quiz.screen;
    if (!q.QuizMenu) return;
    const ImVec2 pos(kQuizAnchor.x + q.offset.x, kQuizAnchor.y + q.offset.y);
    BeginPanel(view, "##QuizMenu", InputSurface::Quiz, pos, kQuizSize);
    ImGui::PushFont(view.fonts.body);
    ImGui::SetCursorPos(ImVec2(20, 16));
    RichText(texts::kQuizTitle, kQuizSize.x - 40, palette::panel::kHint);
    ImGui::SetCursorPos(ImVec2(20, 52));
    RichText(q.questionText, kQuizSize.x - 40, palette::panel::kText);
    for (int k = 0; k < 4; ++k) {
        // A grid of two by two: k = 3 lands at x 204, y 200. Its right edge is then 204 + 176 =
        // 380, which leaves the same margin of 20 as on the left.
        ImGui::SetCursorPos(ImVec2(20 + (k % 2) * 184.0f, 130 + (k / 2) * 70.0f));
        // The suffix keeps the ids apart when two answers have the same text.
        const std::string label = q.answers[static_cast<size_t>(k)] + "##answer" + std::to_string(k);
        if (ImGui::Button(label.c_str(), ImVec2(176, 56))) {
            if (q.correct[static_cast<size_t>(k)])
                action = cmd::OnCorrectAnswer{k};
            else
                action = cmd::OnWrongAnswer{k};
        }
    }
    ImGui::PopFont();
    ImGui::End();
}

}  // namespace

// Both panels write to one action, submitted after both are drawn, so at most one command leaves
// per frame. The quiz comes second, and a choice made there would replace one from the reset
// screen.
void DrawReStartPanels(ViewContext& view) {
    PanelAction action;
    DrawReStartMenu(view, action);
    DrawQuiz(view, action);
    view.Submit(action);
}

// Draws the captured window picture as a quad that follows the position, size, scale, rotation and
// alpha of the canvas node TimeWarpImage.
void DrawTimeWarp(ViewContext& view) {
    const ReStart& r = view.game.reStart;
    if (!view.captured) return;
    const engine::Node* image = r.effectCanvas ? r.effectCanvas->Find("TimeWarpImage") : nullptr;
    // The node must exist and show this very capture; otherwise the texture is released, which
    // also ends its use once the transition is over.
    if (!image || !r.capturedTexture || image->picture.index != r.capturedId) {
        view.captured->Release();
        return;
    }
    SDL_Texture* texture = view.captured->Get(r.capturedId, *r.capturedTexture);
    // A hidden or almost transparent image just skips drawing; its texture is not released here.
    if (!texture || !image->visible || image->alpha <= 0.003f) return;
    // The canvas is the screen, from its centre, y upwards.
    const ImVec2 c(Layout::kLogicalWidth / 2 + image->position.x, Layout::kLogicalHeight / 2 - image->position.y);
    // Half extents, since the corners are turned about the image's centre.
    const float hx = image->size.x * image->scale.x / 2, hy = image->size.y * image->scale.y / 2;
    // A rotation of 90 gives cs 0 and sn -1, so the middle of the right edge, at(hx, 0), moves to
    // hx above the centre.
    const float a = -image->rotation / 57.29578f;  // counter-clockwise on a screen whose y grows down
    const float cs = std::cos(a), sn = std::sin(a);
    auto at = [&](float x, float y) { return ImVec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs); };
    // Clamped before scaling, so the product stays within the 0 to 255 of one colour channel.
    const ImU32 tint = IM_COL32(255, 255, 255, static_cast<int>(std::lround(std::clamp(image->alpha, 0.0f, 1.0f) * 255)));
    // The window's picture holds the bars beside the portrait screen: only the screen turns.
    const platform::FramePicture& p = *r.capturedTexture;
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // Goes from logical units to window pixels to a fraction of the capture. With an offset of
    // 100, a scale of 2 and a picture 1280 wide, x = 70 gives 240 / 1280 = 0.1875.
    const auto uv = [&](float x, float y) {
        return ImVec2(std::clamp((view.windowOffset.x + x * view.pixelScale) / w, 0.0f, 1.0f),
                      std::clamp((view.windowOffset.y + y * view.pixelScale) / h, 0.0f, 1.0f));
    };
    const ImVec2 uv0 = uv(0, 0), uv1 = uv(Layout::kLogicalWidth, Layout::kLogicalHeight);
    // Corners and UVs run in the same order, top left, top right, bottom right, bottom left; a
    // mismatch would twist or mirror the picture. The foreground list puts it above every ImGui
    // window.
    ImGui::GetForegroundDrawList()->AddImageQuad(texture, at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy), uv0,
                                                 ImVec2(uv1.x, uv0.y), uv1, ImVec2(uv0.x, uv1.y), tint);
}

}  // namespace tq::app
