// The battle area: the boss with its level, HP text and bar on the left, the heroes of the
// formation with their HP bars on the right, the battle counters, and every node of the
// engine's scene tree (effects, projectiles, floating texts) above them.
#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

constexpr float kBossSize = 130;
constexpr float kHeroSize = 56;

ImVec2 Im(Vec2 v) { return ImVec2(v.x, v.y); }

ImU32 Alpha(ImU32 c, float alpha) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    v.w *= std::clamp(alpha, 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(v);
}

void Bar(ImDrawList& draw, ImVec2 min, ImVec2 max, float fill, ImU32 colour) {
    fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
    draw.AddRectFilled(min, max, look::kHpBack);
    if (fill > 0) draw.AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * fill, max.y), colour);
    FrameRect(draw, min, max, IM_COL32(0, 0, 0, 180), 1);
}

// A picture: the PNG of assets/ when there is one, else its placeholder.
// bake: the picture keeps its size from frame to frame, so its placeholder may be painted once.
void DrawPicture(ViewContext& view, ImDrawList& draw, const std::string& key, int index,
                 ImVec2 centre, float size, float alpha, bool bake,
                 const std::string& jobName = {}) {
    const PictureCache::Entry& png = view.pictures.Get(key, index);
    if (png.texture) {
        const float aspect = png.height > 0 ? static_cast<float>(png.width) / png.height : 1;
        const ImVec2 half(aspect >= 1 ? size / 2 : size * aspect / 2,
                          aspect >= 1 ? size / aspect / 2 : size / 2);
        draw.AddImage(png.texture, ImVec2(centre.x - half.x, centre.y - half.y),
                      ImVec2(centre.x + half.x, centre.y + half.y), ImVec2(0, 0), ImVec2(1, 1),
                      Alpha(IM_COL32_WHITE, alpha));
        return;
    }
    const float text = look::kTextSize;
    if (key == "BossImg" || key == "HeroImg") {
        const bool boss = key == "BossImg";
        auto paint = [&](ImDrawList& to, ImVec2 c, float side, float textSize) {
            if (boss)
                DrawBossShape(to, c, side, index, 1, textSize);
            else
                DrawHeroBadge(to, c, side, jobName, 1, textSize);
        };
        // Fixed pictures are painted once into a texture of their pixel size.
        const int pixels = static_cast<int>(std::lround(size * view.pixelScale));
        const std::string id = key + "/" + std::to_string(index) + "/" + jobName;
        SDL_Texture* texture =
            bake ? view.placeholders.Get(id, pixels, text * view.pixelScale, paint) : nullptr;
        if (texture) {
            draw.AddImage(texture, ImVec2(centre.x - size / 2, centre.y - size / 2),
                          ImVec2(centre.x + size / 2, centre.y + size / 2), ImVec2(0, 0),
                          ImVec2(1, 1), Alpha(IM_COL32_WHITE, alpha));
            return;
        }
        if (boss)
            DrawBossShape(draw, centre, size, index, alpha, text);
        else
            DrawHeroBadge(draw, centre, size, jobName, alpha, text);
        return;
    }
    DrawNamedPlaceholder(draw, ImVec2(centre.x - size / 2, centre.y - size / 2),
                         ImVec2(centre.x + size / 2, centre.y + size / 2), key, index, alpha);
}

void DrawBoss(ViewContext& view, ImDrawList& draw) {
    const WarScreen& screen = view.game.war.screen;
    const Vec2 c = BattleLayout::kBossCentre;
    if (screen.boss.visible) {
        RichCaption(draw, ImVec2(c.x, c.y - kBossSize / 2 - 22), screen.boss.BossLvTxt,
                    look::kText, look::kTextSize, true);
        DrawPicture(view, draw, "BossImg", screen.boss.IMG, Im(c), kBossSize, 1, true);
        const float barTop = c.y + kBossSize / 2 + 14;
        Bar(draw, ImVec2(c.x - 80, barTop), ImVec2(c.x + 80, barTop + 12),
            screen.boss.BossHPSlider, look::kHpFill);
        RichCaption(draw, ImVec2(c.x, barTop + 28), screen.boss.BossHPTxt, look::kText, look::kTextSize, true);
    }
    // Burn and frost stacks beside the boss.
    float y = c.y - 40;
    for (const auto* icon : {&screen.灼伤图标, &screen.冻伤图标}) {
        if (!icon->visible) continue;
        const bool burn = icon == &screen.灼伤图标;
        draw.AddCircleFilled(ImVec2(c.x + kBossSize / 2 + 14, y), 9,
                             burn ? IM_COL32(240, 120, 40, 255) : IM_COL32(120, 200, 250, 255));
        RichCaption(draw, ImVec2(c.x + kBossSize / 2 + 26, y - 9), icon->text, look::kText, look::kTextSize,
                    false);
        y += 24;
    }
    if (screen.通关文字)
        RichCaption(draw, ImVec2(c.x + 40, c.y), texts::kClearedCaption,
                    IM_COL32(250, 226, 150, 255), look::kTextSize, true);
}

void DrawHeroes(ViewContext& view, ImDrawList& draw) {
    const GameData& d = view.game.gameData;
    const WarScreen& screen = view.game.war.screen;
    for (int slot = 1; slot <= 8; ++slot) {
        if (!screen.heroVisible[slot]) continue;
        const int32_t id = d.HeroSet[slot];
        const Vec2 c = BattleLayout::AreaToScreen(screen.heroAreaPos[slot]);
        DrawPicture(view, draw, "HeroImg", id, Im(c), kHeroSize, 1, true, Main::HeroJob(id));
        const float barTop = c.y + kHeroSize / 2 + 4;
        Bar(draw, ImVec2(c.x - kHeroSize / 2, barTop), ImVec2(c.x + kHeroSize / 2, barTop + 6),
            screen.HeroHPSlider[slot], look::kHeroHpFill);
        // Counter, hot-blood and phantom stacks as small marks over the badge.
        const ImU32 marks[] = {IM_COL32(250, 250, 120, 255), IM_COL32(250, 90, 60, 255),
                               IM_COL32(180, 140, 250, 255)};
        const bool shown[] = {screen.反击图标[slot], screen.热血图标[slot], screen.幻影图标[slot]};
        for (int k = 0; k < 3; ++k)
            if (shown[k])
                draw.AddCircleFilled(ImVec2(c.x - kHeroSize / 2 + 6 + k * 12, c.y - kHeroSize / 2 - 6),
                                     5, marks[k]);
    }
}

// The running active skills (icons 1..4) and summon actives (5..17) with their ticks left.
void DrawActiveIcons(ViewContext& view, ImDrawList& draw) {
    const auto& icons = view.game.war.ActiveSkillIcon;
    float x = 16;
    const float y = BattleLayout::kTop + BattleLayout::kHeight - 26;
    for (size_t k = 1; k < icons.size(); ++k) {
        if (!icons[k].visible) continue;
        const ImU32 colour = k <= 4 ? IM_COL32(90, 160, 250, 255) : IM_COL32(200, 120, 250, 255);
        draw.AddCircleFilled(ImVec2(x + 12, y + 10), 12, colour);
        RichCaption(draw, ImVec2(x + 12, y + 10), icons[k].text, look::kText, look::kTextSize, true);
        x += 30;
    }
}

// One node of the scene tree and its children, in drawing order.
void DrawNode(ViewContext& view, ImDrawList& draw, const engine::Node& node) {
    if (!node.visible || node.Destroyed()) return;
    const float alpha = node.WorldAlpha();
    if (alpha > 0.003f) {
        const engine::Transform2D world = node.WorldTransform();
        // The middle of the node's box, wherever its pivot puts the box.
        const engine::Vec2 boxCentre((0.5f - node.pivot.x) * node.size.x,
                                     (0.5f - node.pivot.y) * node.size.y);
        const engine::Vec2 w = world.Apply(boxCentre);
        const Vec2 centreArea{w.x, w.y};
        const ImVec2 centre = Im(BattleLayout::AreaToScreen(centreArea));
        const engine::Vec2 axis = world.ApplyVector(engine::Vec2(0, 1));
        const float unit = axis.Length() * BattleLayout::kNodeScale;
        if (!node.picture.Empty()) {
            const float side = std::max(node.size.x, node.size.y);
            const float size = (side > 0 ? side : 64) * unit;
            const ImVec2 revealMin(centre.x - size / 2, centre.y - size / 2);
            ImVec2 revealMax(centre.x + size / 2, centre.y + size / 2);
            const float fill = std::clamp(node.fill, 0.0f, 1.0f);
            if (node.fillMode == engine::FillMode::Horizontal)
                revealMax.x = revealMin.x + size * fill;
            if (node.fillMode == engine::FillMode::Vertical)
                revealMax.y = revealMin.y + size * fill;
            draw.PushClipRect(revealMin, revealMax, true);
            DrawPicture(view, draw, node.picture.key, node.picture.index, centre, size, alpha,
                        false);
            draw.PopClipRect();
        }
        if (!node.text.empty()) {
            const ImU32 colour = ImGui::ColorConvertFloat4ToU32(
                ImVec4(node.color.r, node.color.g, node.color.b, node.color.a * alpha));
            if (node.outline)
                RichCaption(draw, ImVec2(centre.x + 1, centre.y + 1), node.text,
                            Alpha(IM_COL32_BLACK, alpha), look::kTextSize * unit, true);
            RichCaption(draw, centre, node.text, colour, look::kTextSize * unit, true);
        }
    }
    for (const engine::Node* child : node.Children()) DrawNode(view, draw, *child);
}

}  // namespace

void DrawBattleArea(ViewContext& view) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 min(0, BattleLayout::kTop);
    const ImVec2 max(Layout::kLogicalWidth, BattleLayout::kTop + BattleLayout::kHeight);
    // Sky over ground.
    const float horizon = BattleLayout::kTop + BattleLayout::kHeight * 0.62f;
    view.fills.Add(draw, min, ImVec2(max.x, horizon), IM_COL32(48, 60, 92, 255));
    view.fills.Add(draw, ImVec2(min.x, horizon), max, look::kBattleBackground);
    draw.PushClipRect(min, max, true);
    DrawBoss(view, draw);
    DrawHeroes(view, draw);
    DrawActiveIcons(view, draw);
    DrawNode(view, draw, view.game.engine.Root());
    draw.PopClipRect();
}

}  // namespace tq::app
