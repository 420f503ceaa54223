// Tome stones: the header's kinds by stage, the stock list, the exchange and its refusals.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// Opens the page through the same commands a player's input uses. GameStage is raised before
// ShowSysMenu, so the menus are evaluated for stage 6 by the time page 3 is selected.
class TomeStonesTest : public ::testing::Test {
protected:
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
    bool Do(const Command& c) { return t.game->Apply(c); }
    TestGame t;
};

TEST_F(TomeStonesTest, TheHeaderShowsTheKindsThatMatterAtThisStage) {
    // Every kind holds its own number, so a count shown beside the wrong kind would be noticed.
    for (int k = 1; k <= 7; ++k) d().TomeStone[static_cast<size_t>(k)] = k;
    struct Case {
        int64_t normal, hard;
        const char* header;
    };
    // The window of kinds moves with the best boss levels of both difficulties: later kinds join
    // and earlier ones drop out, whatever is held.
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
    // The command is a toggle: it opens a closed list and closes an open one.
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));
    // Entry 0 shows Yabou; the tome stones start at entry 1.
    EXPECT_EQ(screen().stones[0].text, "野望<sprite index=0> 1234");
    EXPECT_EQ(screen().stones[1].text, "哲学<sprite index=1> 20000");
    EXPECT_FALSE(screen().stones[2].visible);
    // Three of this kind are held, yet it stays hidden, because progress decides and not the
    // stock.
    EXPECT_FALSE(screen().stones[7].visible);
    EXPECT_FALSE(screen().rareItems[1].visible);
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));  // closes it
    EXPECT_FALSE(screen().stoneListOpen);

    d().BossMaxLv = 401;
    d().BossMaxLvHard = 351;
    // Level 1 shows the first rare item; the second is still hidden here and appears at level 3.
    d().YabouLv[21] = 1;
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));
    for (size_t k = 2; k <= 7; ++k) EXPECT_TRUE(screen().stones[k].visible) << k;
    EXPECT_EQ(screen().stones[7].text, "传承<sprite index=7> 3");
    EXPECT_EQ(screen().rareItems[1].text, "奥利哈康<sprite name=Sp1> 4");
    EXPECT_FALSE(screen().rareItems[2].visible);
    d().YabouLv[21] = 3;
    // Redraws the list while it stays open, where a second open command would close it.
    t.game->tactics.ShowTomeStone();
    EXPECT_EQ(screen().rareItems[2].text, "小徽章<sprite name=Sp2> 2");
}

TEST_F(TomeStonesTest, TheExchangeTakesAHundredForOneOrNothing) {
    // 38 is the highest of the four thresholds, so every exchange group is open.
    d().YabouLv[0] = 38;
    t.game->tactics.ShowAllArtifactsList();
    for (size_t type = 1; type <= 4; ++type) EXPECT_TRUE(screen().exchangeVisible[type]) << type;
    ASSERT_TRUE(Do(cmd::StoneListMenuOpen{}));

    d().TomeStone[1] = 99;
    // The command takes the kind to give and the number wanted, and pays with the next kind up. It
    // returns true even when nothing is exchanged, so the stock has to be checked.
    ASSERT_TRUE(Do(cmd::TomeStoneChange{1, 1}));  // too few: nothing, no popup
    EXPECT_EQ(d().TomeStone[1], 99);
    EXPECT_EQ(d().TomeStone[2], 0);
    EXPECT_FALSE(t.game->help.screen.popup.visible);
    d().TomeStone[1] = 100;
    ASSERT_TRUE(Do(cmd::TomeStoneChange{1, 1}));
    EXPECT_EQ(d().TomeStone[1], 0);
    EXPECT_EQ(d().TomeStone[2], 1);
    // The open list follows the exchange without being opened again.
    EXPECT_EQ(screen().stones[1].text, "哲学<sprite index=1> 0");

    d().TomeStone[4] = 10'000;
    // 100 pieces at 100 each take exactly the 10000 held.
    ASSERT_TRUE(Do(cmd::TomeStoneChange{4, 100}));
    EXPECT_EQ(d().TomeStone[4], 0);
    EXPECT_EQ(d().TomeStone[5], 100);
    d().TomeStone[3] = 999;
    // Ten pieces need 1000. With 999 held it refuses the whole order and does not exchange the
    // nine it could pay for.
    ASSERT_TRUE(Do(cmd::TomeStoneChange{3, 10}));
    EXPECT_EQ(d().TomeStone[3], 999);
    EXPECT_EQ(d().TomeStone[4], 0);

    // Called directly, a count below one exchanges nothing (it would mint stones).
    d().TomeStone[1] = 500;
    t.game->tactics.TomeStoneChange(1, -3);
    // Kind 7 is outside the four exchange groups, so this call must change nothing either.
    t.game->tactics.TomeStoneChange(7, 1);
    EXPECT_EQ(d().TomeStone[1], 500);
    EXPECT_EQ(d().TomeStone[2], 1);
}

TEST_F(TomeStonesTest, TheExchangeGroupsOpenWithAmbition) {
    // Indexed by group from 1; entry 0 is only padding.
    const int32_t from[5] = {0, 10, 15, 27, 38};
    for (int32_t type = 1; type <= 4; ++type) {
        // One level short of the threshold must hide the group and the exact level must show it.
        // The list is redrawn after each change because visibility is worked out there.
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
