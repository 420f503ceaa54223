// Buying a level of a tree item by hand: the row's level button, clicked or held.
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "upgrades/tactics.h"

namespace tq {

Refusal Tactics::YabouLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > YabouMax) return RefusalCode::OutOfRange;
    const GameData& d = *ui.gameData;
    return PriceRefusal(YabouLvUpCost(ID), d.Yabou, d.YabouLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::RoadLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > RoadNumMax) return RefusalCode::OutOfRange;
    const GameData& d = *ui.gameData;
    return PriceRefusal(RoadLvUpCost(ID), d.Yabou, d.RoadLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::LeaderLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID > LeaderNumMax) return RefusalCode::OutOfRange;
    const GameData& d = *ui.gameData;
    return PriceRefusal(LeaderLvUpCost(ID), d.Leader, d.LeaderLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::YabouLvUp(int32_t ID) {
    if (auto r = YabouLvUpCheck(ID); !r.empty()) return r;
    GameData& d = *ui.gameData;
    d.Yabou -= YabouLvUpCost(ID);
    ++d.YabouLv[static_cast<size_t>(ID)];
    ui.useMainStats->HeroNeedRefresh = true;
    ShowOneYabouList(ID);
    ShowYabouHeader();
    ui.mainCounters->手动购买含人量();
    // New screens open with the main Ambition item's level.
    if (ID == 0) ui.screenRefresh->Mark(ScreenRefresh::SysMenu);
    return {};
}

Refusal Tactics::RoadLvUp(int32_t ID) {
    if (auto r = RoadLvUpCheck(ID); !r.empty()) return r;
    GameData& d = *ui.gameData;
    d.Yabou -= RoadLvUpCost(ID);
    ++d.RoadLv[static_cast<size_t>(ID)];
    ui.useMainStats->HeroNeedRefresh = true;
    ShowOneRoadList(ID);
    ShowYabouHeader();
    ui.mainCounters->手动购买含人量();
    return {};
}

Refusal Tactics::LeaderLvUp(int32_t ID) {
    if (auto r = LeaderLvUpCheck(ID); !r.empty()) return r;
    GameData& d = *ui.gameData;
    d.Leader -= LeaderLvUpCost(ID);
    ++d.LeaderLv[static_cast<size_t>(ID)];
    ui.useMainStats->HeroNeedRefresh = true;
    ShowOneLeaderList(ID);
    ShowLeaderHeader(false);
    ui.mainCounters->手动购买含人量();
    return {};
}

}  // namespace tq
