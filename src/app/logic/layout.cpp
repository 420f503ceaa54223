/*
 * Maps between window positions and the fixed logical portrait screen. SetWindowSize derives one
 * scale and a centring offset, ToWindow and ToLogical apply that pair in opposite directions, and
 * OnScreen builds on ToLogical.
 */
#include "app/logic/layout.h"

#include <algorithm>

namespace tq::app {

void Layout::SetWindowSize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    // The smaller ratio makes both axes fit: a 1080 x 960 window gives min(2, 1) = 1, and the x
    // offset becomes (1080 - 540) / 2 = 270.
    scale_ = std::min(w / kLogicalWidth, h / kLogicalHeight);
    offset_ = {(w - kLogicalWidth * scale_) / 2, (h - kLogicalHeight * scale_) / 2};
}

Vec2 Layout::ToWindow(Vec2 logical) const {
    return {offset_.x + logical.x * scale_, offset_.y + logical.y * scale_};
}

Vec2 Layout::ToLogical(Vec2 window) const {
    return {(window.x - offset_.x) / scale_, (window.y - offset_.y) / scale_};
}

bool Layout::OnScreen(Vec2 window) const {
    const Vec2 p = ToLogical(window);
    return p.x >= 0 && p.y >= 0 && p.x < kLogicalWidth && p.y < kLogicalHeight;
}

WindowSize InitialWindowSize(int usableWidth, int usableHeight) {
    const int w = static_cast<int>(Layout::kLogicalWidth);
    const int h = static_cast<int>(Layout::kLogicalHeight);
    if (usableWidth <= 0 || usableHeight <= 0) return {w, h};
    // The 1.0f entry prevents enlargement: a 1920 x 720 area gives 0.75, so 405 x 720.
    const float fit = std::min({1.0f, static_cast<float>(usableWidth) / w,
                                static_cast<float>(usableHeight) / h});
    const float scale = std::max(fit, 0.25f);
    return {static_cast<int>(w * scale), static_cast<int>(h * scale)};
}

Vec2 BattleLayout::HeroAreaCentre(int formation, int slot) {
    if (formation < 0 || formation > 2) formation = 0;
    // Clamped because slot indexes the position table directly.
    slot = std::clamp(slot, 1, 8);
    return AreaToScreen(UI::formationPosUP[formation][slot]);
}

}  // namespace tq::app
