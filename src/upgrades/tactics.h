#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/registry.h"
#include "upgrades/tree_screen.h"

namespace tq {

// The permanent upgrades: the Ambition, Road and Leadership trees, artifacts, tome stones.
class Tactics {
public:
    explicit Tactics(UI& ui) : ui(ui) {}
    UI& ui;

    // Price of the next level of Ambition item ID (0..27, in Yabou), Road item ID (0..18, in
    // Yabou) and Leadership item ID (0..20, in Leader); 0: nothing to buy (tree_prices.h).
    double YabouLvUpCost(int32_t ID) const;
    double RoadLvUpCost(int32_t ID) const;
    double LeaderLvUpCost(int32_t ID) const;

    // ---- The three trees (trees_*.cpp).

    // Highest item IDs of the trees.
    static constexpr int32_t YabouMax = 27;
    static constexpr int32_t LeaderNumMax = 20;
    static constexpr int32_t RoadNumMax = 18;

    // Item names; "未定义" outside the trees.
    static std::string_view YabouName(int32_t ID);
    static std::string_view RoadName(int32_t ID);
    static std::string_view LeaderName(int32_t ID);
    // Whether the item's listing condition holds now (a listed row is never hidden again).
    bool YabouListed(int32_t ID) const;
    bool RoadListed(int32_t ID) const;
    bool LeaderListed(int32_t ID) const;

    // At scene start: the hidden rows of the three trees, named after their items.
    void BuildAllYabouList();
    // The item help texts (a row's tap opens its item's topic).
    void RegisterHelpTopics();

    // The tactics page's tabs: 1 the summary, 2 the Ambition list, 4 the automation settings,
    // 5 the treasure list, 6 the ad page; the others are hidden first.
    void MenuSelect(int32_t ID);
    // The prestige page's tabs: 1 Ambition, 2 Leadership, 3 Road.
    void YabouMenuSelect(int32_t ID);
    // Whether a tree's list is on screen now (the prestige page on its tab, or the Ambition list
    // of the tactics page).
    bool YabouListOnScreen() const;
    bool LeaderListOnScreen() const;
    bool RoadListOnScreen() const;

    void ShowAllYabouList();
    void ShowAllLeaderList();
    void ShowAllRoadList();
    void ShowOneYabouList(int32_t ID);
    void ShowOneRoadList(int32_t ID);
    void ShowOneLeaderList(int32_t ID);
    // The display refresh of every tick: the open tree list, or the tactics page's summary.
    void ShowVisibleTreeList();
    void ShowTacticsPage();

    // Purchases (a row's level button: a click or one repeat of its press-and-hold).
    void YabouLvUp(int32_t ID);
    void RoadLvUp(int32_t ID);
    void LeaderLvUp(int32_t ID);

    // The automation settings.
    void ShowAutoSetMenu();
    // After input ID was edited (1 ExpAutoKeep, 2 HeroAutoMaxCost, 3 SkillAutoMaxCost) with the
    // text typed; then the menu is redrawn.
    void AutoSetChange(int32_t ID, const std::string& text);
    void HideMaxSkillChange();
    void RareSelectChange();

    // The summary page and the enemy information popup.
    void ShowTacticsInf();
    void ShowBossInf();

    TreeScreen trees;
    TacticsScreen tactics;

private:
    // The Leadership header; with the gain per tick when `withGain`.
    void ShowLeaderHeader(bool withGain);
    void ShowYabouHeader();
};

}  // namespace tq
