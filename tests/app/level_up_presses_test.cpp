// Holding a level-up button: each firing of the hold is a command of its own, taken by the game.
#include "app/logic/level_up_presses.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_platform.h"

namespace tq::app {
namespace {

using tq::testing::TestGame;

// A new game on its hero page with Exp for many levels of hero 1, and a level-up button driven
// at 1/16 s frames (exact in binary) as the window's frames would.
struct HeldButton {
    HeldButton() : presses([this](const Command& c) {
        submitted.push_back(c);
        if (t.game->Apply(c)) ++accepted;
    }) {
        t.game->Apply(cmd::CloseAllowMenu{});
        t.game->Apply(cmd::NewGame{});
        t.game->Apply(cmd::CloseTeach{});
        t.data().Exp = 1e6;
    }
    LongPressEvent& Button() { return presses.For("hero/1", cmd::HeroLvUp{1}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += dt;
            Button().Update(now, dt);
            presses.EndFrame();
        }
    }
    TestGame t;
    LevelUpPresses presses;
    std::vector<Command> submitted;
    int accepted = 0;
    float now = 3;
    float dt = 0.0625f;
};

TEST(LevelUpPresses, HoldingASecondLevelsOnceAfterTheThresholdThenEveryFifthOfASecond) {
    HeldButton b;
    b.Button().OnPointerDown(b.now);
    b.Frames(8);  // 0.5 s: not yet
    EXPECT_TRUE(b.submitted.empty());
    b.Frames(1);  // just over 0.5 s: the first level
    EXPECT_EQ(b.t.data().HeroLv[1], 2);
    b.Frames(7);  // to 1.0 s: repeats at 0.75 s and 1.0 s (each once T reaches 0.2 s)
    b.Button().OnPointerUp();
    b.Frames(20);
    ASSERT_EQ(b.submitted.size(), 3u);
    for (const Command& c : b.submitted) EXPECT_EQ(c, Command(cmd::HeroLvUp{1}));
    EXPECT_EQ(b.accepted, 3);
    EXPECT_EQ(b.t.data().HeroLv[1], 4);
    EXPECT_EQ(b.t.data().Exp, 1e6 - 10 - 20 - 30);
}

TEST(LevelUpPresses, AButtonNotDrawnLetsGo) {
    HeldButton b;
    b.Button().OnPointerDown(b.now);
    b.Frames(4);
    // The row disappears (another page, the bench view) while the pointer is still down.
    for (int i = 0; i < 20; ++i) {
        b.now += b.dt;
        b.presses.EndFrame();
    }
    b.Frames(20);
    EXPECT_TRUE(b.submitted.empty());
    EXPECT_EQ(b.t.data().HeroLv[1], 1);
}

TEST(LevelUpPresses, AHoldBuysOnlyTheItemItWentDownOn) {
    HeldButton b;
    b.Button().OnPointerDown(b.now);
    b.Frames(9);
    ASSERT_EQ(b.submitted.size(), 1u);
    // The same button now stands for another hero (a list that keys its buttons by row, whose
    // first row was replaced) while the pointer stays down: the hold lets go.
    for (int i = 0; i < 20; ++i) {
        b.now += b.dt;
        b.presses.For("hero/1", cmd::HeroLvUp{2}).Update(b.now, b.dt);
        b.presses.EndFrame();
    }
    EXPECT_EQ(b.submitted, std::vector<Command>{cmd::HeroLvUp{1}});
    EXPECT_EQ(b.t.data().HeroLv[2], 1);
}

TEST(LevelUpPresses, AHoldOnAButtonThePageNoLongerShowsIsRefusedByTheGame) {
    HeldButton b;
    b.Button().OnPointerDown(b.now);
    b.Frames(9);
    EXPECT_EQ(b.accepted, 1);
    // The skill page opens under the held pointer: the next firing is not a valid press.
    b.t.game->Apply(cmd::MainMenuSelect{1});
    b.Frames(4);
    EXPECT_EQ(b.submitted.size(), 2u);
    EXPECT_EQ(b.accepted, 1);
    EXPECT_EQ(b.t.data().HeroLv[1], 2);
}

}  // namespace
}  // namespace tq::app
