// The battle area: the boss with its level, HP text and bar on the left, the heroes of the
// formation with their HP bars on the right, the battle counters, and every node of the
// engine's scene tree (effects, projectiles, floating texts) above them.
#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "app/active_plate.h"
#include "app/atlas_pictures.h"
#include "app/authored_texts.h"
#include "app/effect_art.h"
#include "app/logic/layout.h"
#include "app/palette.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

// The frame of the status icons on the battle area.
constexpr ImU32 kEffectFrame = IM_COL32(240, 236, 220, 255);

// The smallest height, in window pixels, of the writing on a placeholder picture.
constexpr float kMinPictureTextPixels = 11;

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

// Where a node of the battle area lands on the screen: the middle of its box, the logical units
// per area unit along its axes, its turn and its alpha down from the root.
struct Placed {
    ImVec2 centre;
    float unit = 1;
    float rotation = 0;  // degrees, counter-clockwise
    float alpha = 1;
};

Placed Place(const engine::Node& node) {
    const engine::Transform2D world = node.WorldTransform();
    const Vec2 boxCentre((0.5f - node.pivot.x) * node.size.x, (0.5f - node.pivot.y) * node.size.y);
    const Vec2 axis = world.ApplyVector(Vec2(0, 1));
    return {Im(BattleLayout::AreaToScreen(world.Apply(boxCentre))), axis.Length() * BattleLayout::kNodeScale,
            std::atan2(-axis.x, axis.y) * 57.29578f, node.WorldAlpha()};
}

ImU32 Tint(const engine::Node& node, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(node.color.r, node.color.g, node.color.b, std::clamp(node.color.a * alpha, 0.0f, 1.0f)));
}

// A texture as a square of `size` turned by `degrees` about its centre.
void DrawTurnedImage(ImDrawList& draw, ImTextureID texture, ImVec2 c, ImVec2 half, float degrees,
                     ImU32 tint) {
    if (degrees == 0) {
        draw.AddImage(texture, ImVec2(c.x - half.x, c.y - half.y), ImVec2(c.x + half.x, c.y + half.y),
                      ImVec2(0, 0), ImVec2(1, 1), tint);
        return;
    }
    // Screen y grows downwards, so a counter-clockwise turn is a negative screen angle.
    const float r = -degrees / 57.29578f;
    const float cs = std::cos(r), sn = std::sin(r);
    auto at = [&](float x, float y) { return ImVec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs); };
    draw.AddImageQuad(texture, at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y),
                      at(-half.x, half.y), ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), tint);
}

// A picture: the PNG of assets/ when there is one, else its placeholder.
// bake: the picture keeps its size from frame to frame, so its placeholder may be painted once.
void DrawPicture(ViewContext& view, ImDrawList& draw, const std::string& key, int index,
                 const Placed& at, float size, ImU32 tint, bool bake,
                 const std::string& jobName = {}) {
    const float alpha = ImGui::ColorConvertU32ToFloat4(tint).w;
    // Heroes and bosses: their packed portrait or enemy first.
    if ((key == "HeroImg" || key == "BossImg") &&
        DrawAtlasPicture(view, draw, (key == "HeroImg" ? "hero/" : "boss/") + std::to_string(index), at.centre, size,
                         tint, at.rotation))
        return;
    const PictureCache::Entry& png = view.pictures.Get(key, index);
    if (png.texture) {
        const float aspect = png.height > 0 ? static_cast<float>(png.width) / png.height : 1;
        const ImVec2 half(aspect >= 1 ? size / 2 : size * aspect / 2,
                          aspect >= 1 ? size / aspect / 2 : size / 2);
        DrawTurnedImage(draw, png.texture, at.centre, half, at.rotation, tint);
        return;
    }
    // The writing on a placeholder stays readable in a small window.
    const float text = std::max(look::kTextSize, kMinPictureTextPixels / view.pixelScale);
    if (key == "BossImg" || key == "HeroImg") {
        const bool boss = key == "BossImg";
        auto paint = [&](ImDrawList& to, ImVec2 c, float side, float textSize) {
            if (boss)
                DrawBossShape(to, c, side, index, 1);
            else
                DrawHeroBadge(to, c, side, jobName, 1, textSize);
        };
        // Fixed pictures are painted once into a texture of their pixel size.
        const int pixels = static_cast<int>(std::lround(size * view.pixelScale));
        const std::string id = key + "/" + std::to_string(index) + "/" + jobName;
        SDL_Texture* texture =
            bake ? view.placeholders.Get(id, pixels, text * view.pixelScale, paint) : nullptr;
        if (texture) {
            DrawTurnedImage(draw, texture, at.centre, ImVec2(size / 2, size / 2), at.rotation, tint);
            return;
        }
        if (boss)
            DrawBossShape(draw, at.centre, size, index, alpha);
        else
            DrawHeroBadge(draw, at.centre, size, jobName, alpha, text);
        return;
    }
    const ImVec2 c = at.centre;
    if (key == "SkillIcon") {
        // An active skill's cut-in: the skill's own plate, its name in the battle's large face.
        const float half = size / 2;
        ImGui::PushFont(view.fonts.number);
        DrawActivePlate(view, draw, ImVec2(c.x - half, c.y - half * 0.8f), ImVec2(c.x + half, c.y + half * 0.8f),
                        palette::Backdrop::LitPlate, ActiveSkillName(index),
                        palette::ActivePlateInk(palette::Backdrop::LitPlate, std::nullopt),
                        Fonts::kNumberSize * at.unit / BattleLayout::kNodeScale, alpha);
        ImGui::PopFont();
        return;
    }
    if (DrawEffectPicture(draw, c, size, key, index, alpha)) return;
    DrawNamedPlaceholder(draw, ImVec2(c.x - size / 2, c.y - size / 2), ImVec2(c.x + size / 2, c.y + size / 2),
                         key, index, alpha);
}

// A bar node: its box on the screen, filled from the left.
void DrawBar(ImDrawList& draw, const engine::Node& node, float fill, ImU32 colour) {
    const Placed p = Place(node);
    const ImVec2 half(node.size.x * p.unit / 2, node.size.y * p.unit / 2);
    Bar(draw, ImVec2(p.centre.x - half.x, p.centre.y - half.y),
        ImVec2(p.centre.x + half.x, p.centre.y + half.y), fill, Alpha(colour, p.alpha));
}

void DrawBoss(ViewContext& view, ImDrawList& draw) {
    const WarScreen& screen = view.game.war.screen;
    const BattleNodes& b = view.game.war.nodes;
    if (screen.boss.visible) {
        BattleCaption(draw, Place(*b.BossLvTxt).centre, screen.boss.BossLvTxt, palette::kCaption, look::kTextSize, true);
        const Placed boss = Place(*b.Boss);
        DrawPicture(view, draw, "BossImg", screen.boss.IMG, boss, b.Boss->size.x * boss.unit,
                    Tint(*b.Boss, boss.alpha), true);
        DrawBar(draw, *b.BossHPSlider, screen.boss.BossHPSlider, look::kHpFill);
        BattleCaption(draw, Place(*b.BossHPTxt).centre, screen.boss.BossHPTxt, palette::kCaption, look::kTextSize, true);
    }
    // Burn and frost stacks beside the boss.
    const std::pair<const WarScreen::StackIcon*, const engine::Node*> icons[] = {
        {&screen.灼伤图标, b.灼伤图标}, {&screen.冻伤图标, b.冻伤图标}};
    for (const auto& [icon, node] : icons) {
        if (!icon->visible) continue;
        const Placed p = Place(*node);
        const bool burn = icon == &screen.灼伤图标;
        const float side = node->size.x * p.unit;
        if (!DrawIcon(view, draw, burn ? "effect/burn" : "effect/frost", ImVec2(p.centre.x - side / 2, p.centre.y - side / 2),
                      side, kEffectFrame))
            draw.AddCircleFilled(p.centre, side / 2, burn ? IM_COL32(240, 120, 40, 255) : IM_COL32(120, 200, 250, 255));
        BattleCaption(draw, ImVec2(p.centre.x + 12, p.centre.y - 9), icon->text, palette::kCaption, look::kTextSize,
                      false);
    }
    if (screen.通关文字)
        BattleCaption(draw, Place(*b.通关文字).centre, texts::kClearedCaption, palette::kClearedCaption,
                      look::kTextSize, true);
}

void DrawHeroes(ViewContext& view, ImDrawList& draw) {
    const GameData& d = view.game.gameData;
    const WarScreen& screen = view.game.war.screen;
    const BattleNodes& b = view.game.war.nodes;
    // Counter, hot-blood and phantom stacks as small marks over the badge.
    const ImU32 marks[] = {IM_COL32(250, 250, 120, 255), IM_COL32(250, 90, 60, 255), IM_COL32(180, 140, 250, 255)};
    for (int slot = 1; slot <= 8; ++slot) {
        if (!screen.heroVisible[slot]) continue;
        const engine::Node& hero = *b.HeroObject[slot];
        const int32_t id = d.HeroSet[slot];
        const Placed p = Place(hero);
        DrawPicture(view, draw, "HeroImg", id, p, hero.size.x * p.unit, Tint(hero, p.alpha), true, Main::HeroJob(id));
        DrawBar(draw, *b.HeroHPSlider[slot], screen.HeroHPSlider[slot], look::kHeroHpFill);
        const engine::Node* icons[] = {b.反击图标[slot], b.热血图标[slot], b.幻影图标[slot]};
        const bool shown[] = {screen.反击图标[slot], screen.热血图标[slot], screen.幻影图标[slot]};
        static constexpr const char* kKeys[] = {"effect/counter", "effect/hotblood", "effect/phantom"};
        for (int k = 0; k < 3; ++k) {
            if (!shown[k]) continue;
            const Placed i = Place(*icons[k]);
            // Drawn a little larger than the node, so the silhouette reads over the portrait.
            const float side = std::max(16.0f, icons[k]->size.x * i.unit * 1.4f);
            if (!DrawIcon(view, draw, kKeys[k], ImVec2(i.centre.x - side / 2, i.centre.y - side / 2), side, kEffectFrame))
                draw.AddCircleFilled(i.centre, icons[k]->size.x * i.unit / 2, marks[k]);
        }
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
        // Icons 1..4 are the party actives 1..4, icon k + 3 the timed summon active k (2..14).
        const std::string key = k <= 4 ? "active/" + std::to_string(k) : "summonactive/" + std::to_string(k - 3);
        if (!DrawIcon(view, draw, key, ImVec2(x, y - 2), 24, colour))
            draw.AddCircleFilled(ImVec2(x + 12, y + 10), 12, colour);
        BattleCaption(draw, ImVec2(x + 12, y + 10), icons[k].text, palette::kCaption, look::kTextSize, true);
        x += 30;
    }
}

// Every node of the tree that shows a picture or a text of its own (effects, numbers, words),
// in drawing order; the battle area's fixed nodes are drawn above from the screen state.
void DrawNode(ViewContext& view, ImDrawList& draw, const engine::Node& node) {
    if (!node.visible || node.Destroyed()) return;
    // The time-sand reset's canvas is the whole screen's, drawn over everything (restart_view).
    if (&node == view.game.reStart.effectCanvas) return;
    const Placed p = Place(node);
    if (p.alpha > 0.003f) {
        if (!node.picture.Empty()) {
            const float side = std::max(node.size.x, node.size.y);
            const float size = (side > 0 ? side : 64) * p.unit;
            const ImVec2 revealMin(p.centre.x - size / 2, p.centre.y - size / 2);
            ImVec2 revealMax(p.centre.x + size / 2, p.centre.y + size / 2);
            const float fill = std::clamp(node.fill, 0.0f, 1.0f);
            if (node.fillMode == engine::FillMode::Horizontal) revealMax.x = revealMin.x + size * fill;
            if (node.fillMode == engine::FillMode::Vertical) revealMax.y = revealMin.y + size * fill;
            draw.PushClipRect(revealMin, revealMax, true);
            DrawPicture(view, draw, node.picture.key, node.picture.index, p, size, Tint(node, p.alpha), false);
            draw.PopClipRect();
        }
        if (!node.text.empty()) {
            // Floating numbers and words: the large face at the node's own scale; the outlined
            // ones (the boss's numbers) on a thicker outline.
            const float size = Fonts::kNumberSize * p.unit / BattleLayout::kNodeScale;
            ImGui::PushFont(view.fonts.number);
            BattleCaption(draw, p.centre, node.text, node.color, size, true, p.alpha, node.outline ? 1.5f : 1.0f);
            ImGui::PopFont();
        }
    }
    for (const engine::Node* child : node.Children()) DrawNode(view, draw, *child);
}

}  // namespace

void BattleCaption(ImDrawList& draw, ImVec2 at, std::string_view text, const Color& colour, float size, bool centred,
                   float alpha, float thickness) {
    OutlinedCaption(draw, at, text, palette::OnOutline(colour, alpha), size, centred, thickness);
}

void DrawBattleArea(ViewContext& view) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 min(0, BattleLayout::kTop);
    const ImVec2 max(Layout::kLogicalWidth, BattleLayout::kTop + BattleLayout::kHeight);
    // Sky over ground.
    const float horizon = BattleLayout::kTop + BattleLayout::kHeight * 0.62f;
    view.fills.Add(draw, min, ImVec2(max.x, horizon), Packed(palette::kBattleSky));
    view.fills.Add(draw, ImVec2(min.x, horizon), max, look::kBattleBackground);
    // Whatever flies (a beaten hero knocked towards the corner, a boss flying off, effects
    // entering from the edges) stays in the field: it never crosses the counters' strip, and
    // never leaves the area for the page or a panel.
    draw.PushClipRect(ImVec2(min.x, BattleLayout::kFieldTop), max, true);
    DrawBoss(view, draw);
    DrawHeroes(view, draw);
    DrawActiveIcons(view, draw);
    DrawNode(view, draw, view.game.engine.Root());
    draw.PopClipRect();
}

}  // namespace tq::app
