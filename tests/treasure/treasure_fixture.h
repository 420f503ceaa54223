#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace tq::testing {

// A new game on its main screen, past the opening tutorial, with a seed of the test's choice
// and the first box already behind it (no box tutorial), unless a test wants it.
class TreasureTest : public ::testing::Test {
protected:
    explicit TreasureTest(const std::string& seed = "TQSEED01") { StartNewGame(seed); }

    void StartNewGame(const std::string& seed) {
        ASSERT_TRUE(game().Apply(cmd::CloseAllowMenu{}));
        ASSERT_TRUE(game().Apply(cmd::NewGame{}));
        ASSERT_TRUE(game().Apply(cmd::CloseTeach{}));
        d().Seed = seed;
    }

    Game& game() { return *t.game; }
    GameData& d() { return t.data(); }
    Treasure& treasure() { return t.game->treasure; }

    // Boxes of a type held, with the main screen's counters showing them.
    void Boxes(int32_t type, int32_t count) {
        d().TreasureHave[static_cast<size_t>(type)] = count;
        game().main.刷新显示();
    }
    // The ids on offer in slots 0..2 of the box screen.
    std::vector<int32_t> Offer() {
        std::vector<int32_t> ids;
        for (size_t k = 0; k < 3; ++k) ids.push_back(treasure().box.slots[k].treasureId);
        return ids;
    }
    bool Open(int32_t type) { return game().Apply(cmd::OnTreasureBoxClicked{type}).accepted(); }
    bool Take(int32_t slot) { return game().Apply(cmd::OnSelectTreasure{slot}).accepted(); }

    TestGame t;
};

}  // namespace tq::testing
