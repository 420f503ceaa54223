// The summon page: the Aether bar over three menus, the summon list, the actives (party active
// skills and summon actives) and, once the progress opens it, blue magic.
#include <algorithm>
#include <string>

#include <SDL.h>

#include "app/authored_texts.h"
#include "app/atlas_pictures.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/summon_views.h"

namespace tq::app {
namespace {

constexpr float kTabsHeight = 44;
constexpr float kAetherHeight = 36;

void DrawMenus(const ViewContext& view, const PageArea& area, SummonAction& action) {
    const SummonScreen& screen = view.game.summon.screen;
    // Only the number of buttons changes, which works because the menu that can be missing is the
    // last one. The first two keep their places either way.
    const int menus = view.game.main.screen.sysMenu.Menu4_3 ? 3 : 2;
    const float width = 150;
    for (int menu = 1; menu <= menus; ++menu) {
        // Menus count from 1, hence the menu - 1 here and in the label lookup. The third button
        // starts at 10 + 2 * 158 = 326.
        ImGui::SetCursorScreenPos(ImVec2(area.min.x + 10 + (menu - 1) * (width + 8), area.min.y + 6));
        const bool open = screen.menu == menu;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label =
            std::string(texts::kSummonMenus[static_cast<size_t>(menu - 1)]) + "##summonMenu" + std::to_string(menu);
        if (ImGui::Button(label.c_str(), ImVec2(width, kTabsHeight - 12))) action = cmd::SummonMenuSelect{menu};
        if (open) ImGui::PopStyleColor();
    }
}

// The Aether: its text over a bar of the share of the cap.
void DrawAether(ViewContext& view, ImVec2 min, float width) {
    const SummonScreen& screen = view.game.summon.screen;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 barMin(min.x + 10, min.y + 4), barMax(min.x + width - 10, min.y + kAetherHeight - 4);
    view.fills.Add(draw, barMin, barMax, Packed(palette::kAetherBack));
    // Keeps the fill inside its frame if the share falls below 0 or above 1. In an area 540 wide
    // the bar is 520, so a share of 0.25 fills 130.
    const float fill = std::clamp(screen.AetherSlider, 0.0f, 1.0f);
    if (fill > 0)
        view.fills.Add(draw, barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y),
                       Packed(palette::kAetherFill));
    FrameRect(draw, barMin, barMax, Packed(palette::kAetherFrame), 1);
    // Drawn after the fills and centred on the whole bar, so the text does not move as the fill
    // grows.
    RichCaption(draw, ImVec2((barMin.x + barMax.x) / 2, (barMin.y + barMax.y) / 2), screen.AetherTxt,
                palette::aether::kText, look::kTextSize, true);
}

}  // namespace

// Tries three sources in turn and stops at the first that works. DrawIcon gets the grey flag
// itself and ends the method on success, so the overlay at the bottom only concerns the boss
// pictures and shapes.
void DrawSummonPicture(ViewContext& view, ImDrawList& draw, const std::string& key, int index, ImVec2 min, float size,
                       bool grey) {
    if (DrawIcon(view, draw, key, min, size, kSummonFrame, grey)) return;
    const ImVec2 max(min.x + size, min.y + size);
    const PictureCache::Entry& png = view.pictures.Get("BossImg", index);
    if (png.texture) {
        // A height of 0 counts as square, which avoids dividing by it.
        const float aspect = png.height > 0 ? static_cast<float>(png.width) / static_cast<float>(png.height) : 1;
        // Fits the longer side to the square and shrinks the other to keep the proportions. A 200
        // by 100 picture at size 64 has aspect 2 and half extents of 32 and 16, so it is drawn 64
        // by 32 around the centre.
        const ImVec2 half(aspect >= 1 ? size / 2 : size * aspect / 2, aspect >= 1 ? size / aspect / 2 : size / 2);
        const ImVec2 c(min.x + size / 2, min.y + size / 2);
        draw.AddImage(png.texture, ImVec2(c.x - half.x, c.y - half.y), ImVec2(c.x + half.x, c.y + half.y));
    } else {
        // Painted once into a texture of its pixel size, as the battle area's pictures are.
        const int pixels = static_cast<int>(std::lround(size * view.pixelScale));
        auto paint = [index](ImDrawList& to, ImVec2 c, float side, float) { DrawBossShape(to, c, side, index, 1); };
        // Hides the parameter of the same name. This key is built from the boss index, so summons
        // sharing an index ask for the same placeholder; the pixel size is passed separately.
        const std::string key = "BossImg/" + std::to_string(index) + "/";
        // Without a texture the shape is drawn straight into the window's list, so the square does
        // not stay empty.
        if (SDL_Texture* texture = view.placeholders.Get(key, pixels, look::kTextSize * view.pixelScale, paint))
            draw.AddImage(texture, min, max);
        else
            DrawBossShape(draw, ImVec2(min.x + size / 2, min.y + size / 2), size, index, 1);
    }
    // Covers the full square, including the bands beside a picture that is not square.
    if (grey) draw.AddRectFilled(min, max, IM_COL32(128, 128, 128, 128));
}

// The tabs and the Aether bar stay the same for every menu, and the menu gets the area below them.
// The parts share one action, which is submitted once after the last has drawn. An unknown menu
// number leaves the space empty.
void DrawSummonPage(ViewContext& view, const PageArea& area) {
    const SummonScreen& screen = view.game.summon.screen;
    SummonAction action;
    DrawMenus(view, area, action);
    const float top = area.min.y + kTabsHeight;
    DrawAether(view, ImVec2(area.min.x, top), area.max.x - area.min.x);
    const ImVec2 min(area.min.x, top + kAetherHeight);
    switch (screen.menu) {
        case 1: DrawSummonList(view, min, area.max, action); break;
        case 2: DrawSummonActives(view, min, area.max, action); break;
        case 3: DrawBlueMagic(view, min, area.max, action); break;
        default: break;
    }
    view.Submit(action);
}

}  // namespace tq::app
