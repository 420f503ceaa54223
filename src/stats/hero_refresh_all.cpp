// The full refresh of the party and the placing of a hero into a slot.
#include "stats/main_stats.h"

namespace tq {

void MainStats::刷新角色能力All() {
    const GameData& d = gameData;
    for (int32_t slot = 1; slot <= 8 && static_cast<size_t>(slot) < d.HeroSet.size(); ++slot) {
        const int32_t h = d.HeroSet[static_cast<size_t>(slot)];
        if (h > 0 && static_cast<size_t>(h) < d.HeroLv.size() &&
            d.HeroLv[static_cast<size_t>(h)] > 0)
            刷新单体角色能力(slot);
    }
    // This is where a newly reached offer condition marks its skill offered (the skill list,
    // which stands above, does it at once: its automatic purchases read the offers).
    outlets.allHeroesRefreshed();
    GrowSet();
    HeroNeedRefresh = false;
}

void MainStats::能力初始化(int32_t AreaID, int32_t HeroID) {
    if (AreaID < 1 || AreaID > 8) return;
    HeroStats& hero = *battleHeroes[static_cast<size_t>(AreaID)];
    const RaceTuple race = tq::种族值(gameData, HeroID);
    hero.ID = HeroID;
    // The base job follows the hero too: the party flags and the battle read it, and a slot
    // that changes hands after the game's setup must not keep the previous hero's.
    hero.BaseJob = race.baseJob;
    hero.Relive = race.revive - (gameData.Round <= 2 ? 1 : 0);
    hero.Position = race.position;
    hero.Maho = race.magic;
    hero.Heavy = race.heavy;
    hero.HP = hero.MHP;
}

RaceTuple MainStats::种族值(int32_t ID) const { return tq::种族值(gameData, ID); }

double MainStats::成长率(int32_t HeroID, int32_t BaseJob, int32_t Type) const {
    return tq::成长率(gameData, HeroID, BaseJob, Type);
}

}  // namespace tq
