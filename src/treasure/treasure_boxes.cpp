// Opening a treasure box: the summon card and rare item rolls, the offer of three treasures,
// and taking one of the prizes.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/help.h"
#include "core/main_counters.h"
#include "core/main_screen.h"
#include "core/saturating.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "treasure/summon_card_table.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

constexpr const char* k宝箱Tutorial =
    "你打开了一个宝箱\n"
    "由于一些量子力学上的原因，宝物处于3种形式的叠加态，只有被观测时才会波函数塌缩成一个实例\n"
    "说人话就是，你可以在3种宝物中选择获得其中一个\n"
    "宝物具有较高的随机性，<color=green>并不是主要强度来源</color>，不用考虑过多，可以在战术页面查看已经拥有的宝物\n"
    "（出现内容为伪随机，不会因读档而改变）\n";

// Authored: the caption of the summon card's slot, and the line that tells, in an open-next
// chain, what the previous box gave.
constexpr const char* kCardCaption = "召唤兽卡片";
constexpr const char* kGained = "上一个宝箱获得了：";

const SummonCardRow* CardRow(int32_t level) {
    const auto it = std::find_if(kSummonCards.begin(), kSummonCards.end(),
                                 [level](const SummonCardRow& r) { return r.level == level; });
    return it == kSummonCards.end() ? nullptr : &*it;
}

// The special pictures: 0 the summon card, 1 and 2 the rare items.
TreasurePicture SpecialPicture(int32_t index) { return {"TreasureImgSp", index}; }

}  // namespace

TreasurePicture TreasurePictureOf(int32_t id) {
    return id >= 1000 ? TreasurePicture{"TreasureImg1000", id - 1000} : TreasurePicture{"TreasureImg", id};
}

void Treasure::RegisterHelpTopics() {
    help.RegisterTopic("宝箱help", [this] { 宝箱help(); });
}

void Treasure::宝箱help() { help.GetTeach(k宝箱Tutorial); }

bool Treasure::ValidBoxType(int32_t boxType) const {
    const GameData& d = gameData;
    // The smaller of the two sizes is the bound because ConsumeBox indexes both arrays with the
    // same box type.
    return boxType >= 0 && static_cast<size_t>(boxType) < std::min(d.TreasureHave.size(), d.TreasureAll.size());
}

int32_t Treasure::CardWeightSet() const {
    const GameData& d = gameData;
    const SummonCardRow* row = CardRow(d.YabouLv[17]);
    // The null test has to come first, since a level outside the card table has no row to read a
    // summon from. An unlocked summon gives 0, which also stops CardCount from growing in
    // OnSelectTreasure.
    if (!row || d.SummonLv[static_cast<size_t>(row->summon)] > 0) return 0;
    if (row->needsHard && d.Hard <= 0) return 0;
    return row->weight;
}

int32_t Treasure::GetRareWeight(int32_t index) const {
    const GameData& d = gameData;
    if (index == 1) return d.Hard > 0 || d.TreasureRound >= 100 ? 10 : 0;
    if (index == 2) return d.Hard > 0 && d.YabouLv[21] >= 3 ? 10 : 0;
    return 0;
}

std::string Treasure::GetRareName(int32_t index) {
    if (index == 1) return "奥利哈康";
    if (index == 2) return "小徽章";
    return "未定义";
}

Treasure::CardRoll Treasure::RollCard() const {
    const GameData& d = gameData;
    CardRoll roll;
    if (d.YabouLv[17] < 1 || ReStartOpen) return roll;
    const int32_t W = CardWeightSet();
    if (W < 1) return roll;
    // T in W until W picks have passed since the last card, then T in 10.
    const int32_t M = d.CardCount < W ? W : 10;
    // Box type 2 doubles the chance. At YabouLv[17] = 1, W is 100: with CardCount 99 the roll is 1
    // in 100, or 2 in 100 for type 2; with CardCount 100 it becomes 1 or 2 in 10.
    const int32_t T = BoxID == 2 ? 2 : 1;
    roll.offered = tq::CardRandomNumber(gameData, M, d.YabouLv[17]) <= T;
    // CardRow cannot be null here, because a weight of at least 1 came from that same row.
    roll.summon = CardRow(d.YabouLv[17])->summon;
    return roll;
}

int32_t Treasure::RollRare() const {
    const GameData& d = gameData;
    // In the reset's batch the first candidate already stops the roll.
    if (d.YabouLv[21] < 1 || ReStartOpen) return 0;
    // The preferred item first, then 2 and 1.
    std::array<int32_t, 3> order{};
    size_t n = 0;
    // RareSelect 1 gives the order 1, 2; RareSelect 0 gives 0, 2, 1, where 0 drops out later
    // because its weight is 0. A value outside 0..2 leaves just 2, 1.
    if (d.RareSelect >= 0 && d.RareSelect <= 2) order[n++] = d.RareSelect;
    for (int32_t k : {2, 1})
        if (n == 0 || order[0] != k) order[n++] = k;
    // Every candidate of one box sees the same roll.
    const int32_t c = tq::CardRandomNumber(gameData, 100, d.TreasureRound);
    // Both usable weights are 10 and the roll is shared, so a second candidate wins only when the
    // one before it was skipped, either for holding 100 or more or for having no weight. Trying
    // another item never adds a second chance.
    for (size_t i = 0; i < n; ++i) {
        const int32_t candidate = order[i];
        if (d.RareItem[static_cast<size_t>(candidate)] > 99) continue;
        const int32_t w = GetRareWeight(candidate);
        if (w < 1) continue;
        if (c <= w) return candidate;
    }
    return 0;
}

void Treasure::OnTreasureBoxClicked(int32_t boxType) {
    GameData& d = gameData;
    if (!ValidBoxType(boxType) || d.TreasureHave[static_cast<size_t>(boxType)] < 1) return;
    // TreasureAll[0] rises only when a type 0 box is consumed, so the tutorial returns on each
    // opening, of any box type, until then.
    if (d.TreasureAll[0] == 0) {
        宝箱help();
        mainScreen.sysMenu.Menu2_4 = true;
    }
    const int32_t have = d.TreasureHave[static_cast<size_t>(boxType)];
    // In an open-next chain the screen is still visible, so the line about the previous prize
    // survives into the next box.
    if (!box.visible) box.gainedText.clear();  // a box opened from the main screen
    box.visible = true;
    box.slots[3].visible = false;
    box.slots[4].visible = false;
    BoxID = boxType;
    box.boxType = boxType;
    box.openNextVisible = have > 1;

    // The card goes before the rare item, and the rare roll is made only when no card is offered.
    // Slots 3 and 4 are therefore never shown together.
    if (RollCard().offered) {
        box.slots[3] = {true, -1, SpecialPicture(0), 2, kCardCaption};
        if (AutoOpen) {
            GetCard();
            return;
        }
    } else {
        const int32_t rare = RollRare();
        if (rare != 0) {
            RareNow = rare;
            box.slots[4] = {true, -1, SpecialPicture(rare), 2, GetRareName(rare)};
        }
        if (AutoOpen) {
            if (rare != 0) {
                GetRare();
                return;
            }
            // The automatic path returns before ShowOffer, so the options have to be drawn here
            // for OnSelectTreasure to index them.
            currentOptions = treasureManager->DrawRewards(boxType);
            OnSelectTreasure(0);
            return;
        }
    }
    box.countText = "x" + std::to_string(have);
    box.autoOpenVisible = boxType == 0 && d.YabouLv[0] >= 9 && d.TreasureHave[0] >= 2;
    ShowOffer(boxType);
}

void Treasure::ShowOffer(int32_t boxType) {
    currentOptions = treasureManager->DrawRewards(boxType);
    for (size_t k = 0; k < 3; ++k) {
        // The first three options are read without a size check, so DrawRewards has to return at
        // least three.
        const TreasureItem& item = *currentOptions[k];
        std::string caption = item.Name;
        const int32_t owned = ItemLv(item.ID);
        // The caption shows the level the pick would lead to: 4 owned reads Lv5. Widening to 64
        // bits keeps the addition from overflowing at the largest int32_t.
        if (owned > 0) caption += " Lv" + std::to_string(int64_t{owned} + 1);
        box.slots[k] = {true, item.ID, TreasurePictureOf(item.ID), item.Rare, std::move(caption)};
    }
}

// Callers check that BoxID is valid and that a box is held, which keeps the count from going below
// zero. TreasureRound is an input of the rare item roll, so any recheck of that roll has to run
// before this call.
void Treasure::ConsumeBox() {
    GameData& d = gameData;
    const auto type = static_cast<size_t>(BoxID);
    SaturatingIncrement(d.TreasureAll[type]);
    --d.TreasureHave[type];
    SaturatingIncrement(d.TreasureRound);
}

void Treasure::OnSelectTreasure(int32_t index) {
    GameData& d = gameData;
    if (index < 0 || !ValidBoxType(BoxID) || d.TreasureHave[static_cast<size_t>(BoxID)] <= 0 ||
        static_cast<size_t>(index) >= currentOptions.size())
        return;
    const int32_t id = currentOptions[static_cast<size_t>(index)]->ID;
    treasureManager->GrantItem(id);
    ConsumeBox();
    // CardCount moves only while a card can still be won, by 2 for box type 2 and by 1 otherwise.
    // The sum is made in 64 bits and capped, so it cannot wrap to a negative count and bring back
    // the long odds.
    if (d.YabouLv[17] >= 1 && !ReStartOpen && CardWeightSet() >= 1)
        d.CardCount = static_cast<int32_t>(
            std::min<int64_t>(int64_t{d.CardCount} + (BoxID == 2 ? 2 : 1), std::numeric_limits<int32_t>::max()));
    mainStats.HeroNeedRefresh = true;
    if (AutoOpen) {
        AutoOpenGetID = id;
        return;
    }
    const TreasureItem& item = *currentOptions[static_cast<size_t>(index)];
    // Built before NextOrClose, which may open the next box and replace currentOptions. The level
    // is read after GrantItem, and ids from 1000 on show none.
    box.gainedText = kGained + item.Name + (id < 1000 ? " Lv" + std::to_string(ItemLv(id)) : "");
    NextOrClose(false);
    RaisePresence();
}

void Treasure::GetCard() {
    GameData& d = gameData;
    if (!ValidBoxType(BoxID) || d.TreasureHave[static_cast<size_t>(BoxID)] <= 0) return;
    // The roll is repeated before anything changes: once the summon's level is 1, CardWeightSet
    // returns 0 and the same card would no longer be offered.
    const CardRoll roll = RollCard();
    if (!roll.offered) {
        help.GetHelp("ERROR");
        return;
    }
    ConsumeBox();
    int32_t& summon = d.SummonLv[static_cast<size_t>(roll.summon)];
    if (summon == 0) summon = 1;
    // Restarting the count puts the next card back on its full weight W instead of the 1 in 10
    // odds.
    d.CardCount = 0;
    help.GetHelp("获得了新的召唤兽！");
    if (AutoOpen) AutoOpenGetID = 9000;
    // Closes the screen even when OpenNext is on, unlike the other two prizes, which go through
    // NextOrClose.
    CloseAndRefresh();
}

void Treasure::GetRare() {
    GameData& d = gameData;
    if (!ValidBoxType(BoxID) || d.TreasureHave[static_cast<size_t>(BoxID)] <= 0 || RareNow < 0 ||
        static_cast<size_t>(RareNow) >= d.RareItem.size())
        return;
    const bool allowed = RareNow == 1 ? d.TreasureRound >= 100 || d.Hard >= 1 : d.Hard >= 1;
    // Uses the same arguments as RollRare, so it must precede ConsumeBox, which advances
    // TreasureRound. Returning here leaves the box unconsumed, which OpenOne takes as the signal
    // to stop.
    if (d.YabouLv[21] < 1 || !allowed || tq::CardRandomNumber(gameData, 100, d.TreasureRound) > 10) return;
    ConsumeBox();
    ++d.RareItem[static_cast<size_t>(RareNow)];
    if (AutoOpen) {
        AutoOpenGetID = 9000 + RareNow;
        return;
    }
    box.gainedText = kGained + GetRareName(RareNow);
    NextOrClose(true);
}

void Treasure::NextOrClose(bool refreshHeroes) {
    const GameData& d = gameData;
    // openNextVisible was set when this box was opened with more than one held. In manual mode the
    // call below only shows the next offer and returns, so a long chain does not nest.
    if (d.TreasureHave[static_cast<size_t>(BoxID)] > 0 && box.openNextVisible && box.openNextOn) {
        OnTreasureBoxClicked(BoxID);
        return;
    }
    if (refreshHeroes) mainStats.HeroNeedRefresh = true;
    box.visible = false;
    screenRefresh.Mark(ScreenRefresh::Display);
    if (list.visible) ShowAllTreasureList();
}

void Treasure::CloseAndRefresh() {
    box.visible = false;
    mainStats.HeroNeedRefresh = true;
    screenRefresh.Mark(ScreenRefresh::Display);
    // During a batch the list is left alone here; AutoOpenAllTreasure rebuilds it once at the end.
    if (list.visible && !AutoOpen) ShowAllTreasureList();
}

void Treasure::RaisePresence() {
    mainCounters.手动升级含人量();
}

}  // namespace tq
