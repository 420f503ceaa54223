// The main screen: counters and the battle area above, the six page tabs, the open page below.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/palette.h"
#include "app/atlas_pictures.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

constexpr float kTabsTop = BattleLayout::kTop + BattleLayout::kHeight;
constexpr float kTabsHeight = 52;
constexpr float kPageTop = kTabsTop + kTabsHeight;

using MainAction = std::optional<Command>;

void DrawCounters(ViewContext& view, MainAction& action) {
    const MainScreen& screen = view.game.main.screen;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    BattleCaption(draw, ImVec2(12, 10), screen.ExpTxt, palette::kCaption, look::kTextSize, false);
    if (!screen.ADBuffTxt.empty())
        BattleCaption(draw, ImVec2(12, 34), screen.ADBuffTxt, palette::kBuffCaption, look::kTextSize, false);
    // The box buttons of box types 0 and 2, right of the Exp counter: the icon and the count.
    float x = 300;
    for (int type : {0, 2}) {
        const auto& box = screen.boxes[type];
        if (!box.visible) continue;
        ImGui::SetCursorPos(ImVec2(x - 4, 6));
        const std::string id = "##box" + std::to_string(type);
        if (ImGui::InvisibleButton(id.c_str(), ImVec2(78, 30))) action = cmd::OnTreasureBoxClicked{type};
        const ImU32 plate = ImGui::IsItemHovered() ? IM_COL32(90, 80, 60, 255) : IM_COL32(60, 54, 44, 255);
        view.fills.Add(draw, ImVec2(x - 4, 6), ImVec2(x + 74, 36), plate);
        FrameRect(draw, ImVec2(x - 4, 6), ImVec2(x + 74, 36), IM_COL32(200, 170, 90, 255), 1);
        RichSpan icon;
        icon.spriteName = type == 0 ? "Box0" : "Box2";
        DrawTextSprite(draw, ImVec2(x, 10), 22, icon);
        BattleCaption(draw, ImVec2(x + 26, 10), box.count, palette::kCaption, look::kTextSize, false);
        x += 84;
    }
    ImGui::SetCursorPos(ImVec2(Layout::kLogicalWidth - 72, 8));
    if (Button(texts::kSettingsButton, ImVec2(62, 30))) action = cmd::ShowSetMenu{};
    ImGui::SetCursorPos(ImVec2(Layout::kLogicalWidth - 142, 8));
    if (Button(texts::kDamageRecordButton, ImVec2(62, 30))) action = cmd::ShowDamageRecord{};
    // The enemy information, below the counters at the battle area's left.
    ImGui::SetCursorPos(ImVec2(10, 62));
    if (Button(std::string(texts::kBossInfButton) + "##bossInf", ImVec2(92, 30))) action = cmd::ShowBossInf{};
}

// The battle area takes taps where no button of the counters lies (those are submitted first and
// keep the pointer): a press strikes at once, and a held press strikes again after 0.5 s and then
// every 0.2 s, the fastest the taps count.
void DrawBattleTap(ViewContext& view, MainAction& action) {
    ImGui::SetCursorPos(ImVec2(0, BattleLayout::kTop));
    LongPressEvent& hold = view.presses.For("battle/tap", cmd::TouchDmg{});
    if (LongPressButton("##battleTap", ImVec2(Layout::kLogicalWidth, BattleLayout::kHeight), hold, view.clock,
                        PressStyle::TapArea))
        action = cmd::TouchDmg{};
}

void DrawTabs(ViewContext& view, MainAction& action) {
    const MainScreen& screen = view.game.main.screen;
    const float width = Layout::kLogicalWidth / 6;
    view.fills.Add(*ImGui::GetWindowDrawList(), ImVec2(0, kTabsTop),
                   ImVec2(Layout::kLogicalWidth, kPageTop), Packed(palette::kHeaderStrip));
    for (int page = 0; page < 6; ++page) {
        if (!screen.TabVisible(page)) continue;
        ImGui::SetCursorPos(ImVec2(page * width + 3, kTabsTop + 5));
        const bool open = screen.openPage == page;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        const std::string label = std::string(texts::kPageTabs[page]) + "##tab" + std::to_string(page);
        if (ImGui::Button(label.c_str(), ImVec2(width - 6, kTabsHeight - 10)))
            action = cmd::MainMenuSelect{page};
        if (open) ImGui::PopStyleColor();
    }
}

void DrawPage(ViewContext& view) {
    const MainScreen& screen = view.game.main.screen;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const PageArea area{ImVec2(0, kPageTop), ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight)};
    view.fills.Add(draw, area.min, area.max, look::kPageBackground);
    // Only the open page is drawn.
    switch (screen.openPage) {
        case 0: DrawHeroPage(view, area); break;
        case 1: DrawSkillPage(view, area); break;
        case 2: DrawTacticsPage(view, area); break;
        case 3: DrawArtifactPage(view, area); break;
        case 4: DrawSummonPage(view, area); break;
        case 5: DrawYabouPage(view, area); break;
        default: break;
    }
}

}  // namespace

void DrawMainScreen(ViewContext& view) {
    MainAction action;
    BeginScreen(view, "##main", InputSurface::Main, look::kBackground);
    DrawBattleArea(view);
    DrawCounters(view, action);
    DrawBattleTap(view, action);
    DrawTabs(view, action);
    DrawPage(view);
    ImGui::End();
    view.Submit(action);
}

}  // namespace tq::app
