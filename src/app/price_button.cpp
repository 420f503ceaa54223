#include "app/price_button.h"

#include <algorithm>

#include "app/rich_text_view.h"

namespace tq::app {
namespace {

// The plate leaves this much of the button round it, top and bottom, and this much room beside
// the price; it takes at least kNarrowest of the button's width, so that the plates of a list
// line up whatever their prices.
constexpr float kInset = 4;
constexpr float kPadding = 8;
constexpr float kNarrowest = 0.6f;

}  // namespace

bool PriceButton(ViewContext& view, const std::string& id, ImVec2 size, std::string_view price, const Color& colour,
                 palette::Plate plate, LongPressEvent* hold, std::string_view title) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const bool dark = plate == palette::Plate::Dark;
    if (dark) {
        ImGui::PushStyleColor(ImGuiCol_Button, look::dark::kButton);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, look::dark::kButtonHovered);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, look::dark::kButtonActive);
    }
    const bool clicked = hold ? LongPressButton(id.c_str(), size, *hold, view.clock) : ImGui::Button(id.c_str(), size);
    if (dark) ImGui::PopStyleColor(3);

    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const float textWidth =
        std::max(MeasureRichText(price, 1e9f).x, title.empty() ? 0.0f : MeasureRichText(title, 1e9f).x);
    const float halfWidth = std::clamp(textWidth / 2 + kPadding, size.x * kNarrowest / 2, size.x / 2 - kInset);
    const ImVec2 centre(min.x + size.x / 2, min.y + size.y / 2);
    draw.AddRectFilled(ImVec2(centre.x - halfWidth, min.y + kInset), ImVec2(centre.x + halfWidth, min.y + size.y - kInset),
                       ToU32(palette::PlateColour(plate)));
    const palette::Backdrop on = palette::PlateBackdrop(plate);
    const palette::Ink ink{palette::PriceInk(plate, colour), on};
    if (title.empty()) {
        RichCaption(draw, centre, price, ink, look::kTextSize, true);
    } else {
        const float half = look::kTextSize * 0.62f;
        RichCaption(draw, ImVec2(centre.x, centre.y - half), title, palette::Ink{palette::PriceInk(plate, UI::White), on},
                    look::kTextSize, true);
        RichCaption(draw, ImVec2(centre.x, centre.y + half), price, ink, look::kTextSize, true);
    }
    return clicked;
}

}  // namespace tq::app
