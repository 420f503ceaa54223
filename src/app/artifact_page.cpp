// The artifact page: the tome-stone header with the stock button, the tab bar (from tab 7 on the
// kind drop-down instead), the special tab's three sub-lists and the rows. A row's name opens
// the artifact's help; its price button buys a level (an ordinary row's button keeps buying
// while held). The drop-down and the stock list, with its exchange buttons, open over the rows.
#include <algorithm>
#include <optional>
#include <string>

#include "app/atlas_pictures.h"
#include "app/authored_texts.h"
#include "app/price_button.h"
#include "app/rich_text_view.h"
#include "app/screens.h"
#include "app/widgets.h"

namespace tq::app {
namespace {

using Action = std::optional<Command>;

// These heights are in logical units and are summed downwards in DrawArtifactPage; the list gets
// whatever is left below them.
constexpr float kHeaderHeight = 40;
constexpr float kTabsHeight = 40;
constexpr float kSubListHeight = 38;
// DrawRow fills 47 units of background and one of rule. A row skipped by DrawRows has to take up
// exactly as much, or the list would change length while it scrolls.
constexpr float kRowHeight = 48;
constexpr float kIcon = 36;  // a row's icon
constexpr float kStockLineHeight = 42;
using namespace look::dark;

// A tab-like button, drawn lit while its view is the one shown.
bool TabButton(const std::string& label, ImVec2 size, bool lit) {
    // Only the resting colour is replaced; hovered and pressed colours stay the style's. The push
    // and the pop test the same unchanged flag, so the colour stack stays balanced.
    if (lit) ImGui::PushStyleColor(ImGuiCol_Button, look::kLitTab);
    const bool clicked = ImGui::Button(label.c_str(), size);
    if (lit) ImGui::PopStyleColor();
    return clicked;
}

// The caption goes straight into the draw list and takes no part in Dear ImGui's layout; only the
// button is a real item.
void DrawHeader(const ArtifactScreen& s, const PageArea& area, Action& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    RichCaption(draw, ImVec2(area.min.x + 8, area.min.y + 11), s.TomeStoneTxt, palette::page::kText, look::kTextSize,
                false);
    // The button is 76 wide and starts 84 from the right edge, which leaves a margin of 8; 5 above
    // and below its 30 units centre it in the header.
    ImGui::SetCursorScreenPos(ImVec2(area.max.x - 84, area.min.y + 5));
    if (TabButton(std::string(texts::kStockButton) + "##StoneListMenuOpen", ImVec2(76, kHeaderHeight - 10),
                  s.stoneListOpen))
        action = cmd::StoneListMenuOpen{};
}

void DrawTabBar(const ArtifactScreen& s, const PageArea& area, float top, Action& action) {
    if (s.tabsInDropDown) {
        ImGui::SetCursorScreenPos(ImVec2(area.min.x + 10, top + 4));
        // Dear ImGui takes the id only from "###" on, so the button stays the same item while the
        // kind and the arrow in its label change.
        const std::string label = std::string(texts::kKindDropDown) +
                                  std::string(texts::kArtifactTabs[static_cast<size_t>(s.tab)]) +
                                  (s.dropDownOpen ? " ▲" : " ▼") + "###神器种类下拉菜单";
        if (TabButton(label, ImVec2(220, kTabsHeight - 8), s.dropDownOpen)) action = cmd::神器种类下拉菜单{};
        return;
    }
    // The shown tabs are counted before any is drawn, because they share the width. With an area
    // 540 wide, five tabs get (540 - 20) / 5 = 104 each, and four would get 130 but stop at 110.
    // With none shown the divisor is still 1.
    int shown = 0;
    for (int tab = 1; tab <= kArtifactTabs; ++tab) shown += s.tabVisible[static_cast<size_t>(tab)] ? 1 : 0;
    const float width = std::min(110.0f, (area.max.x - area.min.x - 20) / static_cast<float>(std::max(shown, 1)));
    float x = area.min.x + 10;
    for (int tab = 1; tab <= kArtifactTabs; ++tab) {
        // A hidden tab leaves no gap, since x moves on only after a drawn one.
        if (!s.tabVisible[static_cast<size_t>(tab)]) continue;
        ImGui::SetCursorScreenPos(ImVec2(x, top + 4));
        const std::string label =
            std::string(texts::kArtifactTabs[static_cast<size_t>(tab)]) + "##artifactTab" + std::to_string(tab);
        if (TabButton(label, ImVec2(width - 6, kTabsHeight - 8), s.tab == tab)) action = cmd::ArtifactsMenuSelect{tab};
        x += width;
    }
}

// Unlike the tabs, these buttons have a fixed width: 110 on a pitch of 118, so 8 units lie between
// neighbours.
void DrawSubLists(const ArtifactScreen& s, const PageArea& area, float top, Action& action) {
    float x = area.min.x + 10;
    for (int type = 1; type <= kSpecialSets; ++type) {
        if (!s.subListVisible[static_cast<size_t>(type)]) continue;
        ImGui::SetCursorScreenPos(ImVec2(x, top + 3));
        const std::string label =
            std::string(texts::kSpecialSubLists[static_cast<size_t>(type)]) + "##artifactSP" + std::to_string(type);
        if (TabButton(label, ImVec2(110, kSubListHeight - 8), s.subList == type)) action = cmd::ArtifactsSPMenuSelect{type};
        x += 118;
    }
}

// One row: name and level (its help), then the price button with the price drawn over it.
void DrawRow(ViewContext& view, const ArtifactScreen::Row& row, const std::string& key, const std::string& icon,
             ImU32 frame, const Command& help, const Command& levelUp, bool holdRepeats, float width, Action& action) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // Kept before the first item is submitted, since every item moves the cursor; all parts of the
    // row are placed from this corner.
    const ImVec2 top = ImGui::GetCursorScreenPos();
    view.fills.Add(draw, top, ImVec2(top.x + width, top.y + kRowHeight - 1), kRowBackground);
    draw.AddRectFilled(ImVec2(top.x, top.y + kRowHeight - 1), ImVec2(top.x + width, top.y + kRowHeight), kRowRule);

    // The help area and the price button must not overlap. In a row 540 wide the help area covers
    // 0 to 366 and the price button 370 to 530.
    const float buttonX = width - 170;
    if (ImGui::InvisibleButton(("##help" + key).c_str(), ImVec2(buttonX - 4, kRowHeight - 1))) action = help;
    // IsItemHovered asks about the item submitted last, so this has to follow the help button
    // directly. The highlight is added before the icon and captions, so that they are drawn over
    // it.
    if (ImGui::IsItemHovered())
        view.fills.Add(draw, top, ImVec2(top.x + buttonX - 4, top.y + kRowHeight - 1), kRowHovered);
    DrawIcon(view, draw, icon, ImVec2(top.x + 8, top.y + 6), kIcon, frame);
    RichCaption(draw, ImVec2(top.x + 16 + kIcon, top.y + 14), row.名字, palette::dark_row::kText, look::kTextSize, false);
    // The level starts at a fixed offset, so levels line up down the list however long the names
    // are.
    RichCaption(draw, ImVec2(top.x + 230, top.y + 14), row.Lv, palette::dark_row::kLevel, look::kTextSize, false);

    const ImVec2 buttonMin(top.x + buttonX, top.y + 6);
    const ImVec2 buttonSize(160, kRowHeight - 12);
    ImGui::SetCursorScreenPos(buttonMin);
    // An id of its own: the price changes while the button is held.
    LongPressEvent* hold = holdRepeats ? &view.presses.For(key, levelUp) : nullptr;
    if (PriceButton(view, "###lvUp" + key, levelUp, buttonSize, row.Cost, row.CostColor, palette::Plate::Dark, hold))
        action = levelUp;
    // The price button ends 6 units above the row's bottom edge, so the cursor is set by hand to
    // where the next row begins.
    ImGui::SetCursorScreenPos(ImVec2(top.x, top.y + kRowHeight));
}

// Runs drawRows inside a scrolling child window and hands it the content width, which is smaller
// when a scroll bar shows; callers place things from that width to stay clear of the bar. The zero
// item spacing stays pushed until the child has ended, because rows must follow each other without
// gaps. EndChild is due whatever BeginChild returns.
template <class DrawOne>
void ListChild(const char* id, ImVec2 min, ImVec2 max, DrawOne&& drawRows) {
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kListBackground);
    ImGui::BeginChild(id, ImVec2(max.x - min.x, max.y - min.y), false);
    drawRows(ImGui::GetContentRegionAvail().x);
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

void DrawRows(ViewContext& view, const ArtifactScreen& s, ImVec2 min, ImVec2 max, Action& action) {
    // A list of its own per tab and sub-list, each keeping its own scroll: one shared list would
    // open a tab where the last one was scrolled to, and a click meant for the first row would
    // buy a row further down.
    const int listID = s.tab == kSpecialTab ? 10 * kSpecialTab + s.subList : s.tab;
    // The special sub-lists count from 10 * kSpecialTab, which keeps them apart from the plain tab
    // numbers as long as those stay below ten.
    const std::string id = "##artifactRows" + std::to_string(listID);
    ListChild(id.c_str(), min, max, [&](float width) {
        int shown = 0;
        // Draws a row or, outside the clip area, an empty item of the same height. Both are
        // counted, so the text for an empty list depends on which rows belong to it and not on the
        // scroll position.
        auto one = [&](const ArtifactScreen::Row& row, const std::string& key, const std::string& icon, ImU32 frame,
                       const Command& help, const Command& levelUp, bool holdRepeats) {
            if (ImGui::IsRectVisible(ImVec2(width, kRowHeight)))
                DrawRow(view, row, key, icon, frame, help, levelUp, holdRepeats, width, action);
            else
                ImGui::Dummy(ImVec2(width, kRowHeight));  // rows outside the view cannot be held
            ++shown;
        };
        if (s.tab == kSpecialTab) {
            const int type = s.subList;
            for (int id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id) {
                const ArtifactScreen::Row& row = *s.Special(id, type);
                // The set's number picks the icon folder: id 5 of set 2 has the key
                // "artifactSP/2/5" and the icon "zodiac/5". The clamp keeps the index within these
                // four entries.
                static constexpr const char* kSets[] = {"", "star/", "zodiac/", "ptolemy/"};
                if (row.visible)
                    one(row, "artifactSP/" + std::to_string(type) + "/" + std::to_string(id),
                        kSets[std::clamp(type, 0, 3)] + std::to_string(id), icon_frame::StoneTab(0),
                        cmd::ArtifactsSPHelp{id, type}, cmd::ArtifactsSPLvUp{id, type}, false);
            }
        } else {
            // Goes through every artifact and keeps those of the shown tab. The special tab takes
            // up a number without being a stone, so later tabs are shifted down by one for the
            // frame: tab kSpecialTab + 1 uses frame kSpecialTab.
            for (int id = 0; id < kArtifactCount; ++id) {
                const ArtifactScreen::Row& row = s.rows[static_cast<size_t>(id)];
                // The tabs left and right of the special one are the seven tome stones'.
                if (row.visible && row.tab == s.tab)
                    one(row, "artifact/" + std::to_string(id), "artifact/" + std::to_string(id),
                        icon_frame::StoneTab(s.tab < kSpecialTab ? s.tab : s.tab - 1), cmd::ArtifactsHelp{id},
                        cmd::ArtifactsLvUp{id}, true);
            }
        }
        if (shown == 0) {
            ImGui::SetCursorPos(ImVec2(width / 2 - 100, 60));
            RichText(texts::kNoArtifacts, 240, palette::dark_list::kSubtle);
        }
    });
}

// Sends the same command as a tab in the bar. Nothing is closed here: the list is drawn for as
// long as the game's state has dropDownOpen set.
void DrawDropDown(const ArtifactScreen& s, ImVec2 min, ImVec2 max, Action& action) {
    ListChild("##artifactKinds", min, max, [&](float width) {
        float y = 10;
        for (int tab = 1; tab <= kArtifactTabs; ++tab) {
            if (!s.tabVisible[static_cast<size_t>(tab)]) continue;
            ImGui::SetCursorPos(ImVec2(width / 2 - 120, y));
            const std::string label =
                std::string(texts::kArtifactTabs[static_cast<size_t>(tab)]) + "##artifactKind" + std::to_string(tab);
            if (TabButton(label, ImVec2(240, 38), s.tab == tab)) action = cmd::ArtifactsMenuSelect{tab};
            y += 46;
        }
    });
}

void DrawStockList(ViewContext& view, const ArtifactScreen& s, ImVec2 min, ImVec2 max, Action& action) {
    ListChild("##stoneList", min, max, [&](float width) {
        ImDrawList& draw = *ImGui::GetWindowDrawList();
        // This position already includes the child's scroll, so captions placed from it in the
        // draw list move along with the buttons.
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        RichCaption(draw, ImVec2(origin.x + 12, origin.y + 8), texts::kStockTitle, palette::dark_list::kText,
                    look::kTextSize, false);
        float y = 36;
        auto line = [&](const ArtifactScreen::StockEntry& e) {
            RichCaption(draw, ImVec2(origin.x + 16, origin.y + y + 11), e.text, palette::dark_list::kText,
                        look::kTextSize, false);
        };
        // y advances only for visible entries, so hidden kinds leave no empty line.
        for (int kind = 0; kind <= 7; ++kind) {
            const ArtifactScreen::StockEntry& e = s.stones[static_cast<size_t>(kind)];
            if (!e.visible) continue;
            line(e);
            // Kinds 1..4 exchange into the next kind: 100 for 1, in steps of 1, 10 and 100.
            if (kind >= 1 && kind <= 4 && s.exchangeVisible[static_cast<size_t>(kind)]) {
                // A stone kind has the same number as its tab, so the name of the next kind is
                // read from the tab names.
                const std::string into = std::string(texts::kExchangeTo) +
                                         std::string(texts::kArtifactTabs[static_cast<size_t>(kind + 1)]);
                RichCaption(draw, ImVec2(origin.x + width - 252, origin.y + y + 11), into, palette::dark_list::kSubtle,
                            look::kTextSize, false);
                // The three buttons start 178, 120 and 62 units from the right edge; the last is
                // 54 wide and ends 8 short of it.
                float x = width - 178;
                for (const int times : {1, 10, 100}) {
                    ImGui::SetCursorScreenPos(ImVec2(origin.x + x, origin.y + y + 4));
                    // Kind and amount are both in the key, as in "stone/2/10", so each button has
                    // a press state and an item id of its own.
                    const std::string key = "stone/" + std::to_string(kind) + "/" + std::to_string(times);
                    const Command exchange = cmd::TomeStoneChange{kind, times};
                    LongPressEvent& hold = view.presses.For(key, exchange);
                    // Asked once and kept, so that the begin and end of the greyed look match. The
                    // command is not held back here: a reported click sets the action either way.
                    const bool greyed = view.WouldRefuse(exchange);
                    if (greyed) BeginGreyedLook();
                    if (LongPressButton(("×" + std::to_string(times) + "##" + key).c_str(), ImVec2(54, 32), hold,
                                        view.clock))
                        action = exchange;
                    if (greyed) EndGreyedLook();
                    x += 58;
                }
            }
            y += kStockLineHeight;
        }
        // The rare items are numbered from 1 and continue on the lines below the stones.
        for (int item = 1; item <= 2; ++item) {
            const ArtifactScreen::StockEntry& e = s.rareItems[static_cast<size_t>(item)];
            if (!e.visible) continue;
            line(e);
            y += kStockLineHeight;
        }
        // Captions in the draw list do not count towards the content size. This small item below
        // the last line does, so the list can be scrolled to its end with 8 units to spare.
        ImGui::SetCursorPos(ImVec2(0, y));
        ImGui::Dummy(ImVec2(1, 8));
    });
}

}  // namespace

// Lays the page out from the top down and gathers clicks in one action. At most one command comes
// out of it per frame; if two parts set it, the one drawn later wins.
void DrawArtifactPage(ViewContext& view, const PageArea& area) {
    const ArtifactScreen& s = view.game.tactics.artifactScreen;
    Action action;
    DrawHeader(s, area, action);
    float top = area.min.y + kHeaderHeight;
    DrawTabBar(s, area, top, action);
    top += kTabsHeight;
    // On the special tab the list starts 40 + 40 + 38 = 118 below the area's top, otherwise 80. An
    // open drop-down hides the sub-lists, while an open stock list leaves them in place.
    if (s.tab == kSpecialTab && !s.dropDownOpen) {
        DrawSubLists(s, area, top, action);
        top += kSubListHeight;
    }
    const ImVec2 min(area.min.x, top);
    // Exactly one of the three lists is drawn, and the drop-down goes before the stock list when
    // both are open.
    if (s.dropDownOpen)
        DrawDropDown(s, min, area.max, action);
    else if (s.stoneListOpen)
        DrawStockList(view, s, min, area.max, action);
    else
        DrawRows(view, s, min, area.max, action);
    // The action is empty when nothing was clicked. App queues commands and applies them after all
    // screens are drawn, so the reference s holds for the whole page.
    view.Submit(action);
}

}  // namespace tq::app
