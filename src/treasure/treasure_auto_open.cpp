// Opening many boxes at once: the open-all button with its summary, and the time-sand reset's
// batch.
#include <algorithm>
#include <string>

#include "core/help.h"
#include "core/screen_refresh.h"
#include "platform/platform.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

// One automatic opening, tallied by what it yielded. False when the opening consumed no box
// (which the rechecks of the prizes rule out); the batch then stops rather than loop forever.
bool OpenOne(Treasure& t, int32_t boxType, std::map<int32_t, int32_t>& tally) {
    // Read before the click, because taking a prize lowers this count inside the call. An
    // unchanged count means that no prize was taken, and AutoOpenGetID would then still hold an
    // earlier box's value.
    const int32_t before = t.gameData.TreasureHave[static_cast<size_t>(boxType)];
    t.OnTreasureBoxClicked(boxType);
    if (t.gameData.TreasureHave[static_cast<size_t>(boxType)] >= before) {
        t.platform.log.Error("自动打开宝箱时宝箱没有减少，已停止");
        return false;
    }
    // AutoOpenGetID is a treasure id, 9000 for the summon card, or 9001/9002 for the rare items,
    // so the three kinds of prize share one tally.
    ++tally[t.AutoOpenGetID];
    return true;
}

}  // namespace

void Treasure::AutoOpenAllTreasure(int32_t boxType) {
    const GameData& d = gameData;
    if (!ValidBoxType(boxType) || d.TreasureHave[static_cast<size_t>(boxType)] <= 0) return;
    // With AutoOpen set, OnTreasureBoxClicked takes a prize itself instead of showing the offer.
    // Without it no box would be consumed and OpenOne would stop the batch at the first one.
    AutoOpen = true;
    std::map<int32_t, int32_t> tally;
    while (d.TreasureHave[static_cast<size_t>(boxType)] > 0)
        if (!OpenOne(*this, boxType, tally)) break;
    AutoOpen = false;
    box.visible = false;
    GetAutoOpenList(tally);
    mainStats.HeroNeedRefresh = true;
    screenRefresh.Mark(ScreenRefresh::Display);
    if (list.visible) ShowAllTreasureList();
}

std::map<int32_t, int32_t> Treasure::ReStartOpenAllTreasure(int32_t times) {
    GameData& d = gameData;
    times = std::max(times, 0);
    AutoOpen = true;
    // ReStartOpen makes RollCard and RollRare return empty at once, so each box ends in
    // OnSelectTreasure(0). Both flags have to be cleared after the loop, or later manual openings
    // would keep taking prizes by themselves.
    ReStartOpen = true;
    d.TreasureHave[0] = times;
    std::map<int32_t, int32_t> tally;
    for (int32_t i = 0; i < times; ++i)
        if (!OpenOne(*this, 0, tally)) break;
    AutoOpen = false;
    ReStartOpen = false;
    box.visible = false;
    mainStats.HeroNeedRefresh = true;
    if (list.visible) ShowAllTreasureList();
    return tally;
}

void Treasure::GetAutoOpenList(const std::map<int32_t, int32_t>& gained) {
    summary.entries.clear();
    summary.visible = true;
    for (const auto& [key, count] : gained) {
        AutoOpenEntry entry;
        entry.key = key;
        // Keys from 9000 on are special prizes rather than catalogue ids: 9002 becomes picture 2
        // of TreasureImgSp with the fixed frame 2.
        if (key >= 9000) {
            entry.picture = {"TreasureImgSp", key - 9000};
            entry.frame = 2;
        } else {
            entry.picture = TreasurePictureOf(key);
            const TreasureItem* item = treasureManager->Find(key);
            entry.frame = item ? item->Rare : 0;
        }
        entry.数量 = "x" + std::to_string(count);
        summary.entries.push_back(std::move(entry));
    }
}

void Treasure::稀有掉落help(int32_t ID) {
    if (ID == 9000) {
        help.GetHelp("非常稀有的卡片，可以解锁一个召唤兽，这个效果不会因时之沙而重置，不显示在宝物列表中\n");
    } else if (ID == 9001 || ID == 9002) {
        help.GetHelp(
            "稀有的宝物，可以用来升级特定神器，这个物品不会因时之沙而重置\n"
            "（在神器页面上方的神典石数量栏位，点击右侧按钮可以查看持有数量）\n持有上限100");
    } else {
        help.GetHelp("");
    }
}

}  // namespace tq
