// Buying a level of a tree item by hand: the row's level button, clicked or held.
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/tactics.h"
#include "upgrades/tree_parts.h"

namespace tq {

namespace {

// Pays `price` from `currency` for one more `level` when it is above 0 and affordable.
bool Pay(double price, double& currency, int32_t& level) {
    if (!(price > 0) || price > currency) return false;
    currency -= price;
    ++level;
    return true;
}

}  // namespace

bool Tactics::TreeLvUp(const Tree& tree, int32_t ID) {
    if (!tree.Holds(ID)) return false;
    if (!Pay((this->*tree.price)(ID), tree.currency, tree.levels[static_cast<size_t>(ID)])) return false;
    ui.useMainStats->HeroNeedRefresh = true;
    ShowOneTreeList(tree, ID);
    if (tree.leaderHeader)
        ShowLeaderHeader(false);
    else
        ShowYabouHeader();
    ui.mainCounters->手动购买含人量();
    return true;
}

void Tactics::YabouLvUp(int32_t ID) {
    // New screens open with the main Ambition item's level.
    if (TreeLvUp(YabouTree(), ID) && ID == 0) ui.screenRefresh->Mark(ScreenRefresh::SysMenu);
}

void Tactics::RoadLvUp(int32_t ID) { TreeLvUp(RoadTree(), ID); }

void Tactics::LeaderLvUp(int32_t ID) { TreeLvUp(LeaderTree(), ID); }

}  // namespace tq
