#include "app/widgets.h"

#include <imgui_internal.h>  // ImGuiButtonFlags_PressedOnClick
#include <string>

namespace tq::app {

bool LongPressButton(const char* label, ImVec2 size, LongPressEvent& press,
                     const FrameClock& clock, PressStyle style) {
    const bool clicked = style == PressStyle::TapArea
                             ? ImGui::InvisibleButton(label, size, ImGuiButtonFlags_PressedOnClick)
                             : ImGui::Button(label, size);
    if (ImGui::IsItemActivated()) press.OnPointerDown(clock.now);
    // Released, or never the button the pointer went down on (it came under a pointer that was
    // already down): the hold belongs to the button held.
    if (!ImGui::IsItemActive()) press.OnPointerUp();
    if (press.isPointerDown && ImGui::IsItemActive() &&
        !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
        press.OnPointerExit();
    press.Update(clock.now, clock.dt);
    return clicked;
}

bool Button(std::string_view label, ImVec2 size, bool enabled) {
    const std::string text(label);
    if (!enabled) {
        ImGui::BeginDisabled();
        ImGui::Button(text.c_str(), size);
        ImGui::EndDisabled();
        return false;
    }
    return ImGui::Button(text.c_str(), size);
}

}  // namespace tq::app
