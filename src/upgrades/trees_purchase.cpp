// Buying a level of a tree item by hand: the row's level button, clicked or held.
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/tactics.h"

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

void Tactics::YabouLvUp(int32_t ID) {
    if (ID < 0 || ID > YabouMax) return;
    GameData& d = gameData;
    if (!Pay(YabouLvUpCost(ID), d.Yabou, d.YabouLv[static_cast<size_t>(ID)])) return;
    mainStats.HeroNeedRefresh = true;
    ShowOneYabouList(ID);
    ShowYabouHeader();
    mainCounters.手动购买含人量();
    // New screens open with the main Ambition item's level.
    if (ID == 0) screenRefresh.Mark(ScreenRefresh::SysMenu);
}

void Tactics::RoadLvUp(int32_t ID) {
    if (ID < 0 || ID > RoadNumMax) return;
    GameData& d = gameData;
    if (!Pay(RoadLvUpCost(ID), d.Yabou, d.RoadLv[static_cast<size_t>(ID)])) return;
    mainStats.HeroNeedRefresh = true;
    ShowOneRoadList(ID);
    ShowYabouHeader();
    mainCounters.手动购买含人量();
}

void Tactics::LeaderLvUp(int32_t ID) {
    if (ID < 0 || ID > LeaderNumMax) return;
    GameData& d = gameData;
    if (!Pay(LeaderLvUpCost(ID), d.Leader, d.LeaderLv[static_cast<size_t>(ID)])) return;
    mainStats.HeroNeedRefresh = true;
    ShowOneLeaderList(ID);
    ShowLeaderHeader(false);
    mainCounters.手动购买含人量();
}

}  // namespace tq
