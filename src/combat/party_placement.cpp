/*
 * Ties battle areas 1 to 8 to their nodes, heroes and party slots. Start must run before
 * PlaceParty, which moves nodes that Start builds.
 */
#include "combat/war.h"

#include "engine/engine.h"

namespace tq {

void War::全回复() {
    for (int area = 1; area <= 8; ++area) {
        Hero[area].HP = Hero[area].MHP;
        Hero[area].reliveCount = 0;  // fallen heroes stand again at once
    }
    ShowAllHP();
}

void War::Start() {
    nodes = BuildBattleNodes(engine.Root());
    // The fighters keep this pointer, so the War must stay at its address from here on.
    Boss.war = this;
    for (int area = 1; area <= 8; ++area) {
        Hero[area].war = this;
        Hero[area].Area = area;
    }
}

void War::PlaceParty() {
    const GameData& d = gameData;
    const int32_t formation = d.Formation >= 0 && d.Formation <= 2 ? d.Formation : 0;
    for (int slot = 1; slot <= 8; ++slot) nodes.HeroArea[slot]->position = UI::formationPosUP[formation][slot];
    ShowPartyPresence();
}

void War::ShowPartyPresence() {
    const GameData& d = gameData;
    for (int slot = 1; slot <= 8; ++slot) {
        const int32_t id = d.HeroSet[slot];
        // The range tests come first so that an empty or unknown id never indexes HeroLv.
        screen.heroVisible[slot] = id > 0 && id <= UI::HeroMax && d.HeroLv[id] > 0;
    }
}

}  // namespace tq
