// Applying a saved team to the party directly (the milestone skills, the Hard start of a run).
#include "clock/main.h"
#include "combat/war.h"
#include "party/hero_data.h"

namespace tq {

namespace {

constexpr int32_t kTeams = 3;

// Every hero the team names is unlocked, and at least three stand in it.
bool Usable(const GameData& d, const Int32Array& team) {
    int32_t heroes = 0;
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t id = team[static_cast<size_t>(area)];
        if (id == 0) continue;
        if (id < 1 || id > UI::HeroMax || d.HeroLv[static_cast<size_t>(id)] < 1) return false;
        ++heroes;
    }
    return heroes >= 3;
}

}  // namespace

void HeroData::DoFormationSetAuto(int32_t TeamID) {
    GameData& d = *ui.gameData;
    if (TeamID < 0 || TeamID >= kTeams || static_cast<size_t>(TeamID) >= d.Team.size()) return;
    const Int32Array team = d.Team[static_cast<size_t>(TeamID)];
    if (!Usable(d, team)) return;
    const int32_t formation = team[0];
    d.Formation = formation;
    War& war = *ui.useWar;
    Main& main = *ui.useMain;
    const int32_t kind = formation >= 0 && formation <= 2 ? formation : 0;
    for (int32_t area = 1; area <= 8; ++area) {
        war.nodes.HeroArea[static_cast<size_t>(area)]->position =
            UI::formationPosUP[static_cast<size_t>(kind)][static_cast<size_t>(area)];
        const int32_t id = team[static_cast<size_t>(area)];
        d.HeroSet[static_cast<size_t>(area)] = id;
        war.screen.heroVisible[static_cast<size_t>(area)] = id > 0;
        if (id == 0) continue;
        main.刷新单体角色能力(area);
        main.能力初始化(area, id);
        // Bringing each fighter back in through the battle's revive walk belongs to the battle.
    }
    main.GrowSet();
}

}  // namespace tq
