// The prestige page: the Ambition, Leadership and Road lists behind three tabs, each with its
// currency header. A row's name opens the item's help; its price button buys a level (held, it
// keeps buying).
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

using TreeAction = std::optional<Command>;

constexpr float kTabsHeight = 44;
constexpr float kHeaderHeight = 34;
constexpr float kRowHeight = 48;
using namespace look::dark;

// What a tree's rows do: buy a level, open the help.
struct TreeList {
    // Prefix of the child, row and hold ids; it must differ between trees, or equal row numbers
    // would share their press state.
    const char* key;
    // The header is a reference and the rows a span, both into the game's screen state, so a
    // TreeList must not outlive the draw call that builds it.
    const std::string& header;
    std::span<const TreeRow> rows;
    Command (*lvUp)(int32_t);
    Command (*help)(int32_t);
};

void DrawTabs(const ViewContext& view, const TreeScreen& trees, const PageArea& area, TreeAction& action) {
    // The third tab is offered only while Menu5_3 is set.
    const int tabs = view.game.main.screen.sysMenu.Menu5_3 ? 3 : 2;
    const float width = 150;
    for (int tab = 1; tab <= tabs; ++tab) {
        // The page area is in screen coordinates. Tab 2 starts 10 + 158 = 168 from its left edge.
        ImGui::SetCursorScreenPos(ImVec2(area.min.x + 10 + (tab - 1) * (width + 8), area.min.y + 6));
        // Kept in a constant so that the colour's push and pop test the same value and stay
        // balanced.
        const bool open = trees.tab == tab;
        if (open) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
        // Tabs count from 1, their texts from 0.
        const std::string label = std::string(texts::kTreeTabs[static_cast<size_t>(tab - 1)]) + "##treeTab" +
                                  std::to_string(tab);
        if (ImGui::Button(label.c_str(), ImVec2(width, kTabsHeight - 12))) action = cmd::YabouMenuSelect{tab};
        if (open) ImGui::PopStyleColor();
    }
}

// Draws at the cursor and must leave it exactly kRowHeight lower, as the Dummy that stands in for
// a row out of view does.
void DrawRow(ViewContext& view, const TreeList& list, int id, const TreeRow& row, float width, TreeAction& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const std::string sid = std::string(list.key) + std::to_string(id);
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 1), kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 1), ImVec2(top.x + width, top.y + kRowHeight), kRowRule);
    // Reserves 170 on the right: the price button's 160 and a margin of 10.
    const float buttonX = width - 170;
    // Stops 4 short of the price button, so the help area and the button never compete for a tap.
    if (ImGui::InvisibleButton(("##treeRow" + sid).c_str(), ImVec2(buttonX - 4, kRowHeight - 1)))
        action = list.help(id);
    // Must directly follow the invisible button, since it asks about the last item. The tint is
    // added before the captions, which are drawn after it.
    if (ImGui::IsItemHovered())
        view.fills.Add(draw, top, ImVec2(top.x + buttonX - 4, top.y + kRowHeight - 1), kRowHovered);
    RichCaption(draw, ImVec2(top.x + 12, top.y + 14), row.名字, palette::dark_row::kText, look::kTextSize, false);
    RichCaption(draw, ImVec2(top.x + 220, top.y + 14), row.Lv, palette::dark_row::kLevel, look::kTextSize, false);

    ImGui::SetCursorScreenPos(ImVec2(top.x + buttonX, top.y + 6));
    // One command serves both the click and the hold, so both buy the same level of the same row.
    const Command lvUp = list.lvUp(id);
    // The key, such as "tree/yabou3", is the same each frame, so a hold is found again while the
    // button stays down.
    LongPressEvent& hold = view.presses.For("tree/" + sid, lvUp);
    // An id of its own: the price changes while the button is held.
    if (PriceButton(view, "###treeLvUp" + sid, ImVec2(160, kRowHeight - 12), row.Cost, row.CostColor,
                    palette::Plate::Dark, &hold))
        action = lvUp;
    // The price button was placed by hand and leaves the cursor elsewhere, so it is set to the
    // next row's start.
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

}  // namespace

// The list of one tree between min and max, its header above; used by the tactics page too.
void DrawTreeList(ViewContext& view, int tab, ImVec2 min, ImVec2 max) {
    const TreeScreen& trees = view.game.tactics.trees;
    // The plus sign turns a lambda without captures into the plain function pointer that TreeList
    // stores.
    static constexpr auto yabouUp = +[](int32_t id) { return Command(cmd::YabouLvUp{id}); };
    static constexpr auto yabouHelp = +[](int32_t id) { return Command(cmd::YabouHelp{id}); };
    static constexpr auto leaderUp = +[](int32_t id) { return Command(cmd::LeaderLvUp{id}); };
    static constexpr auto leaderHelp = +[](int32_t id) { return Command(cmd::LeaderHelp{id}); };
    static constexpr auto roadUp = +[](int32_t id) { return Command(cmd::RoadLvUp{id}); };
    static constexpr auto roadHelp = +[](int32_t id) { return Command(cmd::RoadHelp{id}); };
    // In tab order: tab 1 uses entry 0. The clamp below sends a tab under 1 to the first list and
    // one over 3 to the last.
    const TreeList lists[3] = {
        {"yabou", trees.YabouTxt, trees.yabou, yabouUp, yabouHelp},
        {"leader", trees.LeaderTxt, trees.leader, leaderUp, leaderHelp},
        {"road", trees.RoadTxt, trees.road, roadUp, roadHelp},
    };
    const TreeList& list = lists[std::clamp(tab, 1, 3) - 1];
    TreeAction action;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    view.fills.Add(draw, min, ImVec2(max.x, min.y + kHeaderHeight), Packed(palette::kHeaderStrip));
    RichCaption(draw, ImVec2(min.x + 12, min.y + 8), list.header, palette::header_strip::kText, look::kTextSize, false);
    const ImVec2 listMin(min.x, min.y + kHeaderHeight);
    ImGui::SetCursorScreenPos(listMin);
    // Zero spacing makes rows follow each other at exactly kRowHeight. It and the background
    // colour are pushed before BeginChild, which reads the colour when it opens the child.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kListBackground);
    ImGui::BeginChild((std::string("##treeList") + list.key).c_str(), ImVec2(max.x - listMin.x, max.y - listMin.y),
                      false);
    // Measured inside the child, so a visible scrollbar is already taken off and the price buttons
    // stay clear of it.
    const float width = ImGui::GetContentRegionAvail().x;
    // The row's place in the span is the id sent in its commands, so hidden rows are skipped
    // without renumbering those after them.
    for (size_t id = 0; id < list.rows.size(); ++id) {
        const TreeRow& row = list.rows[id];
        if (!row.visible) continue;
        // Rows scrolled out of view become an empty item of the same height, which saves their
        // drawing and keeps the scroll range unchanged.
        if (ImGui::IsRectVisible(ImVec2(width, kRowHeight)))
            DrawRow(view, list, static_cast<int>(id), row, width, action);
        else
            ImGui::Dummy(ImVec2(width, kRowHeight));
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    // The list submits its own action, so a caller such as DrawYabouPage handles only its own.
    view.Submit(action);
}

void DrawYabouPage(ViewContext& view, const PageArea& area) {
    const TreeScreen& trees = view.game.tactics.trees;
    TreeAction action;
    DrawTabs(view, trees, area, action);
    // The list fills the area below the tabs. A tapped tab is submitted only after this call, so
    // the list drawn here is still that of the tab open before the tap.
    DrawTreeList(view, trees.tab, ImVec2(area.min.x, area.min.y + kTabsHeight), area.max);
    view.Submit(action);
}

}  // namespace tq::app
