#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/content_effects.h"
#include "stats/hero_stats.h"
#include "support/treasure_parts.h"

namespace tq::testing {

// The statistics half over only what it reaches, without a scene: a fresh record, the messages,
// the treasures' values, the fighters it writes, and what it hands on (the Aether rate, the hero
// the job panel shows) kept here. The party starts empty: each test places the heroes it needs
// and sets the levels it reads, so every figure asserted comes only from what the test wrote.
class StatsTest : public ::testing::Test {
protected:
    StatsTest() {
        for (auto& id : d().HeroSet) id = 0;
        MainStats& s = main();
        s.TieBattleHeroes(fighters);
        s.treasureEffects = &parts.treasure;
        s.effectRows = ContentEffects();  // the content tables' effect rows, as the scene hands them
        s.outlets.aetherRate = [this](double grow, double max) {
            aetherGrow = grow;
            aetherMax = max;
        };
        s.outlets.jobPanelOpened = [this](int32_t hero) { shownHero = hero; };
    }
    GameData& d() { return parts.d; }
    MainStats& main() { return parts.stats; }
    Help& help() { return parts.help; }
    HeroStats& hero(int slot) { return fighters[static_cast<size_t>(slot)]; }

    // Hero h stands in slot `slot` at level `lv`.
    void Place(int slot, int h, int64_t lv) {
        d().HeroSet[static_cast<size_t>(slot)] = h;
        d().HeroLv[static_cast<size_t>(h)] = lv;
    }
    // As a continued game does: the first pass finds the party, the second computes with it.
    void RefreshTwice() {
        main().刷新角色能力All();
        main().刷新角色能力All();
    }

    TreasureParts parts;
    std::array<HeroStats, 9> fighters{};
    double aetherGrow = 0, aetherMax = 0;  // the Aether rate last handed on
    int32_t shownHero = 0;                 // the hero the job panel last showed
};

}  // namespace tq::testing
