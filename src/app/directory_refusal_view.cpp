// The only screen of a window that cannot have its data directory: why, and a quit button.
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

// Drawn anew each frame; returns true in the frame the button is clicked, and leaves the quitting
// to the caller.
bool DrawDirectoryRefusal(Fonts& fonts, FastFills& fills, std::string_view title, const std::string& message) {
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight));
    ImGui::Begin("##directoryRefusal", nullptr, kFlags);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // Painted back to front: the whole window, the panel, then its border.
    fills.Add(draw, ImVec2(0, 0), ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight), look::kBackground);
    const ImVec2 min(40, 320), max(500, 620);
    fills.Add(draw, min, max, look::kPanel);
    FrameRect(draw, min, max, IM_COL32(120, 110, 96, 255), 2);
    ImGui::PushFont(fonts.body);
    // Cursor positions are relative to the window, which sits at (0, 0), so they match the panel's
    // coordinates. The text runs from 60 to 480, 20 units inside the panel on both sides.
    ImGui::SetCursorPos(ImVec2(60, 340));
    RichText(title, 420, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(60, 380));
    RichText(message, 420, palette::panel::kText);
    // Centres the button: 175 + 190 / 2 = 270, the middle of the panel.
    ImGui::SetCursorPos(ImVec2(175, 550));
    // Kept in a variable because the font and the window must be closed before returning.
    const bool quit = Button(texts::kQuitGame, ImVec2(190, 48));
    ImGui::PopFont();
    ImGui::End();
    return quit;
}

}  // namespace tq::app
