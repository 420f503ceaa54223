// Buying artifact levels: the price of the next level, the payment, and what a special level
// brings with it (the heroes of the three sets, the belief treasures of the star weapons).
#include "core/help.h"
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "party/hero_data.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

// What the first level of special item 0..7 of each set unlocks: the hero first + ID, once the
// set's skill is learned; until then the popup says what is still missing.
struct SetHeroes {
    int32_t skill;
    int32_t firstHero;
    const char* popup;
};
constexpr SetHeroes kSetHeroes[kSpecialSets + 1] = {
    {},
    {107, 17, "解锁了新职业，BossLv>=150，习得技能.精锐后可用"},
    {148, 25, "解锁了新职业，BossLv>=350，习得技能.英勇后可用"},
    {190, 33, "解锁了新职业，BossHardLv>=240，习得技能.果敢后可用"},
};
constexpr int32_t kHeroItems = 8;  // items 0..7 of each set
// Star item k at this level doubles the draw weight of belief treasure 1017 + k.
constexpr int32_t kBeliefLevel = 5;
constexpr int32_t kFirstBelief = 1017;
constexpr int32_t kBeliefWeight = 2;

}  // namespace

CurrencyPrice Tactics::ArtifactsLvUpCost(int32_t ID) const {
    if (ID < 0 || ID >= kArtifactCount) return {};
    const GameData& d = gameData;
    return ArtifactPrice(ID, d.ArtifactsLv[static_cast<size_t>(ID)], d.YabouLv[0]);
}

CurrencyPrice Tactics::ArtifactsSPLvUpCost(int32_t ID, int32_t SPType) const {
    if (!SpecialRowExists(ID, SPType)) return {};
    const GameData& d = gameData;
    return ArtifactSPPrice(ID, SPType, SpecialLevels(d, SPType)[static_cast<size_t>(ID)], d.YabouLv[0]);
}

Refusal Tactics::ArtifactsLvUpCheck(int32_t ID) const {
    if (ID < 0 || ID >= kArtifactCount) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return currency::PayRefusal(d, ArtifactsLvUpCost(ID), currency::Accepts::StonesAndRareItems,
                                d.ArtifactsLv[static_cast<size_t>(ID)]);
}

Refusal Tactics::ArtifactsSPLvUpCheck(int32_t ID, int32_t SPType) const {
    if (!SpecialRowExists(ID, SPType)) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    return currency::PayRefusal(d, ArtifactsSPLvUpCost(ID, SPType), currency::Accepts::AnyCurrency,
                                SpecialLevels(d, SPType)[static_cast<size_t>(ID)]);
}

Refusal Tactics::ArtifactsLvUp(int32_t ID) {
    if (auto r = ArtifactsLvUpCheck(ID); !r.empty()) return r;
    GameData& d = gameData;
    currency::Pay(d, ArtifactsLvUpCost(ID), currency::Accepts::StonesAndRareItems);
    ++d.ArtifactsLv[static_cast<size_t>(ID)];
    mainStats.HeroNeedRefresh = true;
    ShowOneArtifactsList(ID);
    ShowTomeStone();
    mainCounters.手动购买含人量();
    return {};
}

Refusal Tactics::ArtifactsSPLvUp(int32_t ID, int32_t SPType) {
    if (auto r = ArtifactsSPLvUpCheck(ID, SPType); !r.empty()) return r;
    GameData& d = gameData;
    currency::Pay(d, ArtifactsSPLvUpCost(ID, SPType), currency::Accepts::AnyCurrency);
    const int32_t level = ++SpecialLevels(d, SPType)[static_cast<size_t>(ID)];
    ShowArtifactsSP(ID, SPType);
    mainStats.HeroNeedRefresh = true;
    ShowTomeStone();

    if (ID < kHeroItems && level == 1) {
        const SetHeroes& set = kSetHeroes[SPType];
        help.GetHelp(set.popup);
        // Without the skill, learning it unlocks the hero later (the skill's own step).
        HeroData& heroes = heroData;
        if (SkillLv(gameData, set.skill) >= 1 && heroes.UnlockHero(set.firstHero + ID))
            screenRefresh.Mark(ScreenRefresh::HeroList);
    }
    if (SPType == 1 && ID < kHeroItems && level == kBeliefLevel)
        treasure.treasureManager->RefreshItemWeight(kFirstBelief + ID, kBeliefWeight);
    mainCounters.手动购买含人量();
    return {};
}

}  // namespace tq
