// Tome stones: the header's kinds by stage, the stock list, the exchange and its refusals.
#include <gtest/gtest.h>

#include <limits>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// Runs the tome stone screen against a real game, mostly by sending commands and then comparing
// the stored amounts with the texts and flags on the artifact screen. Tests write progress and
// stock straight into the game data, so a redraw or a command has to follow before the screen is
// checked. An exchange turns stones of one kind into the next kind up, a hundred for one, and the
// tests check both amounts after success and after refusal.
class TomeStonesTest : public ::testing::Test {
protected:
    // The stage is written directly into the data, so ShowSysMenu runs after it and before page 3
    // is selected.
    TomeStonesTest() {
        t.game->Apply(cmd::CloseAllowMenu{});
        t.game->Apply(cmd::NewGame{});
        t.game->Apply(cmd::CloseTeach{});
        d().GameStage = 6;
        t.game->main.ShowSysMenu();
        t.game->Apply(cmd::MainMenuSelect{3});
    }
    GameData& d() { return t.data(); }
    const ArtifactScreen& screen() { return t.game->tactics.artifactScreen; }
    // Drops the reason for a refusal; tests that check the reason call Apply and read code()
    // instead.
    bool Do(const Command& c) { return t.game->Apply(c).accepted(); }
    TestGame t;
};

TEST_F(TomeStonesTest, TheHeaderShowsTheKindsThatMatterAtThisStage) {
    // Each kind holds its own index as its amount, so a header pairing a kind with another kind's
    // count would not match.
    for (int k = 1; k <= 7; ++k) d().TomeStone[static_cast<size_t>(k)] = k;
    struct Case {
        int64_t normal, hard;
        const char* header;
    };
    // Both boss records count: the last two rows keep normal at 500, and raising hard from 151 to
    // 351 alone drops kind 4 and brings in kind 7.
    const Case cases[] = {
        {1, 0, " 哲学<sprite index=1> 1"},
        {41, 0, " 哲学<sprite index=1> 1 神话<sprite index=2> 2"},
        {300, 0, " 神话<sprite index=2> 2 战纪<sprite index=3> 3 诗学<sprite index=4> 4"},
        {500, 151, " 诗学<sprite index=4> 4 法典<sprite index=5> 5 禁书<sprite index=6> 6"},
        {500, 351, " 法典<sprite index=5> 5 禁书<sprite index=6> 6 传承<sprite index=7> 7"},
    };
    for (const Case& c : cases) {
        d().BossMaxLv = c.normal;
        d().BossMaxLvHard = c.hard;
        t.game->tactics.ShowTomeStone();
        EXPECT_EQ(screen().TomeStoneTxt, c.header) << c.normal << " " << c.hard;
    }
}

TEST_F(TomeStonesTest, TheStockListShowsEveryCurrencyFromItsStage) {
    d().Yabou = 1234;
    d().TomeStone[1] = 20000;
    d().TomeStone[7] = 3;
    d().RareItem[1] = 4;
    d().RareItem[2] = 2;
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));
    EXPECT_EQ(screen().stones[0].text, "野望<sprite index=0> 1234");
    EXPECT_EQ(screen().stones[1].text, "哲学<sprite index=1> 20000");
    EXPECT_FALSE(screen().stones[2].visible);
    // Three of kind 7 are held, yet the row is hidden: progress decides visibility, not stock.
    EXPECT_FALSE(screen().stones[7].visible);
    EXPECT_FALSE(screen().rareItems[1].visible);
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));  // closes it
    EXPECT_FALSE(screen().stoneListOpen);

    d().BossMaxLv = 401;
    d().BossMaxLvHard = 351;
    d().YabouLv[21] = 1;
    // The command toggles the list, so this third call opens it again, now with the raised
    // progress.
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));
    for (size_t k = 2; k <= 7; ++k) EXPECT_TRUE(screen().stones[k].visible) << k;
    EXPECT_EQ(screen().stones[7].text, "传承<sprite index=7> 3");
    EXPECT_EQ(screen().rareItems[1].text, "奥利哈康<sprite name=Sp1> 4");
    EXPECT_FALSE(screen().rareItems[2].visible);
    d().YabouLv[21] = 3;
    // Redraws the list while it stays open; sending the command again would close it.
    t.game->tactics.ShowTomeStone();
    EXPECT_EQ(screen().rareItems[2].text, "小徽章<sprite name=Sp2> 2");
}

TEST_F(TomeStonesTest, TheExchangeTakesAHundredForOneOrNothing) {
    // 38 is the highest of the four group thresholds, so all the exchange groups are open.
    d().YabouLv[0] = 38;
    t.game->tactics.ShowAllArtifactsList();
    for (size_t type = 1; type <= 4; ++type) EXPECT_TRUE(screen().exchangeVisible[type]) << type;
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));

    d().TomeStone[1] = 99;
    EXPECT_EQ(t.game->Apply(cmd::TomeStoneChange{1, 1}).code(), RefusalCode::NotAffordable);  // no popup
    EXPECT_EQ(d().TomeStone[1], 99);
    EXPECT_EQ(d().TomeStone[2], 0);
    EXPECT_FALSE(t.game->help.screen.popup.visible);
    d().TomeStone[1] = 100;
    ASSERT_TRUE(Do(cmd::TomeStoneChange{1, 1}));
    EXPECT_EQ(d().TomeStone[1], 0);
    EXPECT_EQ(d().TomeStone[2], 1);
    EXPECT_EQ(screen().stones[1].text, "哲学<sprite index=1> 0");

    // Exactly the price of 100 exchanges, which must leave zero and not be refused.
    d().TomeStone[4] = 10'000;
    ASSERT_TRUE(Do(cmd::TomeStoneChange{4, 100}));
    EXPECT_EQ(d().TomeStone[4], 0);
    EXPECT_EQ(d().TomeStone[5], 100);
    // One stone short of ten exchanges: the press is refused whole, not cut down to the nine that
    // could be paid.
    d().TomeStone[3] = 999;
    EXPECT_EQ(t.game->Apply(cmd::TomeStoneChange{3, 10}).code(), RefusalCode::NotAffordable);
    EXPECT_EQ(d().TomeStone[3], 999);
    EXPECT_EQ(d().TomeStone[4], 0);

    // Called directly, a count below one exchanges nothing (it would mint stones).
    d().TomeStone[1] = 500;
    EXPECT_EQ(t.game->tactics.TomeStoneChange(1, -3).code, RefusalCode::OutOfRange);
    // Kind 7 is the last one, so it has nothing to be exchanged into.
    EXPECT_EQ(t.game->tactics.TomeStoneChange(7, 1).code, RefusalCode::OutOfRange);
    EXPECT_EQ(d().TomeStone[1], 500);
    EXPECT_EQ(d().TomeStone[2], 1);
}

TEST_F(TomeStonesTest, TheExchangeStopsWhereTheNextKindIsFull) {
    d().YabouLv[0] = 38;
    t.game->tactics.ShowAllArtifactsList();
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Room in the next kind shortens a press, but the stones held must cover the full count first.
    // In the first row three fit, so 300 are paid and 5000 becomes 4700; in the last row 999 would
    // pay for those three but not for ten, so nothing moves.
    const struct {
        int32_t type, times;
        int64_t from, to;            // before
        int64_t fromAfter, toAfter;  // after
    } cases[] = {
        {1, 10, 5000, kMax - 3, 4700, kMax},  // three of ten fit
        {1, 100, 20000, kMax - 99, 10100, kMax},
        {2, 1, 100, kMax - 1, 0, kMax},
        {3, 100, 10000, kMax - 100, 0, kMax},  // exactly room
        {4, 10, 1000, kMax, 1000, kMax},      // full: refused
        {1, 10, 999, kMax - 3, 999, kMax - 3},  // too few stones for the whole press: refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " x" + std::to_string(c.times) + " onto " + std::to_string(c.to));
        const auto from = static_cast<size_t>(c.type), to = static_cast<size_t>(c.type + 1);
        d().TomeStone[from] = c.from;
        d().TomeStone[to] = c.to;
        const Outcome outcome = t.game->Apply(cmd::TomeStoneChange{c.type, c.times});
        // A shortened exchange still counts as accepted; only a press that moves nothing is
        // refused.
        EXPECT_EQ(outcome.accepted(), c.fromAfter != c.from);
        EXPECT_EQ(d().TomeStone[from], c.fromAfter);
        EXPECT_EQ(d().TomeStone[to], c.toAfter);
    }
    // The case that overflowed before: 2 held at 9223372036854775804, ten exchanges of kind 1.
    d().TomeStone[1] = 1000;
    d().TomeStone[2] = 9223372036854775804;
    ASSERT_TRUE(Do(cmd::TomeStoneChange{1, 10}));
    EXPECT_EQ(d().TomeStone[2], kMax);
    EXPECT_EQ(d().TomeStone[1], 700);
}

TEST_F(TomeStonesTest, TheExchangeGroupsOpenWithAmbition) {
    // Indexed by exchange type, so entry 0 is a filler. Each group is tried one level below its
    // threshold and at it: type 1 is hidden at 9 and shown at 10.
    const int32_t from[5] = {0, 10, 15, 27, 38};
    for (int32_t type = 1; type <= 4; ++type) {
        d().YabouLv[0] = from[type] - 1;
        t.game->tactics.ShowAllArtifactsList();
        EXPECT_FALSE(screen().exchangeVisible[static_cast<size_t>(type)]) << type;
        d().YabouLv[0] = from[type];
        t.game->tactics.ShowAllArtifactsList();
        EXPECT_TRUE(screen().exchangeVisible[static_cast<size_t>(type)]) << type;
    }
}

}  // namespace
}  // namespace tq
