/*
 * Draws a button and writes the rich-text price over its middle. For ImGui::Button the id is also
 * the label, so it has to begin with ## to stay invisible under the price.
 */
#include "app/price_button.h"

#include "app/rich_text_view.h"

namespace tq::app {

bool DarkPriceButton(ViewContext& view, const std::string& id, ImVec2 size, std::string_view price, ImU32 colour,
                     LongPressEvent* hold) {
    // Read before the button moves the cursor on.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::PushStyleColor(ImGuiCol_Button, look::dark::kButton);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, look::dark::kButtonHovered);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, look::dark::kButtonActive);
    const bool clicked = hold ? LongPressButton(id.c_str(), size, *hold, view.clock) : ImGui::Button(id.c_str(), size);
    ImGui::PopStyleColor(3);
    RichCaption(*ImGui::GetWindowDrawList(), ImVec2(min.x + size.x / 2, min.y + size.y / 2), price, colour,
                look::kTextSize, true);
    return clicked;
}

}  // namespace tq::app
