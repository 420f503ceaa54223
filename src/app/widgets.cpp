#include "app/widgets.h"

#include <imgui_internal.h>  // ImGuiButtonFlags_PressedOnClick
#include <iterator>
#include <string>

#include "app/palette.h"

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
        BeginGreyed();
        ImGui::Button(text.c_str(), size);
        EndGreyed();
        return false;
    }
    return ImGui::Button(text.c_str(), size);
}

namespace {

constexpr ImGuiCol kGreyedFaces[] = {ImGuiCol_Button,  ImGuiCol_ButtonHovered,  ImGuiCol_ButtonActive,
                                     ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive};
constexpr int kGreyedColours = static_cast<int>(std::size(kGreyedFaces)) + 1;

ImVec4 Vec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

}  // namespace

void BeginGreyed() {
    // The style's disabled alpha is 1 (app.cpp): the look comes from these colours alone.
    ImGui::BeginDisabled();
    for (const ImGuiCol face : kGreyedFaces) ImGui::PushStyleColor(face, Vec(palette::kDisabledFace));
    ImGui::PushStyleColor(ImGuiCol_Text, Vec(palette::kDisabledText));
}

void EndGreyed() {
    ImGui::PopStyleColor(kGreyedColours);
    ImGui::EndDisabled();
}

}  // namespace tq::app
