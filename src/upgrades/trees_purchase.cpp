// Buying a level of a tree item by hand: the row's level button, clicked or held.
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/tactics.h"
#include "upgrades/tree_parts.h"

namespace tq {

Refusal Tactics::YabouLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > YabouMax) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return PriceRefusal(YabouLvUpCost(ID), d.Yabou, d.YabouLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::RoadLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > RoadNumMax) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return PriceRefusal(RoadLvUpCost(ID), d.Yabou, d.RoadLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::LeaderLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > LeaderNumMax) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return PriceRefusal(LeaderLvUpCost(ID), d.Leader, d.LeaderLv[static_cast<size_t>(ID)]);
}

// Pays for one more level of the tree's row ID, once its check has let the purchase through.
void Tactics::TreeLvUp(const Tree& tree, int32_t ID) {
    tree.currency -= (this->*tree.price)(ID);
    ++tree.levels[static_cast<size_t>(ID)];
    mainStats.HeroNeedRefresh = true;
    ShowOneTreeList(tree, ID);
    if (tree.leaderHeader)
        ShowLeaderHeader(false);
    else
        ShowYabouHeader();
    mainCounters.手动购买含人量();
}

Refusal Tactics::YabouLvUp(int32_t ID) {
    if (auto r = YabouLvUpCheck(ID); !r.empty()) return r;
    TreeLvUp(YabouTree(), ID);
    // New screens open with the main Ambition item's level.
    if (ID == 0) screenRefresh.Mark(ScreenRefresh::SysMenu);
    return {};
}

Refusal Tactics::RoadLvUp(int32_t ID) {
    if (auto r = RoadLvUpCheck(ID); !r.empty()) return r;
    TreeLvUp(RoadTree(), ID);
    return {};
}

Refusal Tactics::LeaderLvUp(int32_t ID) {
    if (auto r = LeaderLvUpCheck(ID); !r.empty()) return r;
    TreeLvUp(LeaderTree(), ID);
    return {};
}

}  // namespace tq
