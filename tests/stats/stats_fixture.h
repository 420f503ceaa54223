#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "support/test_platform.h"

namespace tq::testing {

// A game whose party starts empty: each test places the heroes it needs and sets the levels
// it reads, so every figure asserted comes only from what the test wrote.
class StatsTest : public ::testing::Test {
protected:
    StatsTest() {
        for (auto& id : d().HeroSet) id = 0;
    }
    GameData& d() { return t.data(); }
    Main& main() { return t.game->main; }
    War& war() { return t.game->war; }
    Hero& hero(int slot) { return t.game->war.Hero[static_cast<size_t>(slot)]; }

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

    TestGame t;
};

}  // namespace tq::testing
