// The artifact page: which rows, tabs and sub-lists each stage lists, the rows' texts, buying
// artifacts and special artifacts with every side effect, and what the page's rules refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// A new game past the stage that opens the artifact page, on that page.
void OpenArtifactPage(TestGame& t) {
    // The stage is written straight into the record, so ShowSysMenu has to rebuild the menu before
    // page 3 can be selected. Only that last step is asserted: if an earlier command fails, it
    // shows up there.
    t.game->Apply(cmd::CloseAllowMenu{});
    t.game->Apply(cmd::NewGame{});
    t.game->Apply(cmd::CloseTeach{});
    t.data().GameStage = 6;
    t.game->main.ShowSysMenu();
    ASSERT_TRUE(t.game->Apply(cmd::MainMenuSelect{3}));
}

// Each test starts on the artifact page of its own new game. Tests write progress into the record
// through d() and read the result from screen(), which is a live reference and not a copy.
class ArtifactPageTest : public ::testing::Test {
protected:
    ArtifactPageTest() { OpenArtifactPage(t); }
    GameData& d() { return t.data(); }
    Tactics& tactics() { return t.game->tactics; }
    const ArtifactScreen& screen() { return t.game->tactics.artifactScreen; }
    bool Do(const Command& c) { return t.game->Apply(c).accepted(); }
    // Rebuilds the list from the record. Call it after writing to d() directly, or the screen
    // still shows the earlier state.
    void Refresh() { tactics().ShowAllArtifactsList(); }
    std::string Snapshot() { return SerializeBody(d()) + DumpScreens(*t.game).dump(); }
    const std::string& Popup() { return t.game->help.screen.popup.text; }
    TestGame t;
};

// Walks one game through growing progress. After each step something new must be listed and
// something due later must still be missing.
TEST_F(ArtifactPageTest, EachStageListsItsRowsTabsAndSubLists) {
    struct Step {
        const char* what;
        std::function<void(GameData&)> reach;
        std::function<bool(const ArtifactScreen&)> listed;
        std::function<bool(const ArtifactScreen&)> notYet;
    };
    // row and star build predicates for a single artifact row or star weapon, so the table can
    // name an index in place of a lambda.
    const auto row = [](int id) { return [id](const ArtifactScreen& s) { return s.rows[static_cast<size_t>(id)].visible; }; };
    const auto star = [](int id) { return [id](const ArtifactScreen& s) { return s.ursaMajor[static_cast<size_t>(id)].visible; }; };
    // The steps build on each other, so their order matters. Star weapon 7, for example, is still
    // missing at boss level 251 and after weapons 0 to 5 reach level 1; it appears once weapon 6
    // has a level too. The last step expects nothing to be pending, so its second predicate is
    // constantly false.
    const Step steps[] = {
        {"a new game", [](GameData&) {}, [](const ArtifactScreen& s) { return s.rows[0].visible && s.rows[10].visible && s.tabVisible[1]; },
         [](const ArtifactScreen& s) { return s.rows[11].visible || s.tabVisible[2] || s.tabVisible[5]; }},
        {"boss level 40", [](GameData& g) { g.BossMaxLv = 40; }, [](const ArtifactScreen& s) { return s.rows[21].visible && s.tabVisible[2]; }, row(24)},
        {"boss level 250", [](GameData& g) { g.BossMaxLv = 250; }, row(34), row(43)},
        {"boss level 251", [](GameData& g) { g.BossMaxLv = 251; }, [](const ArtifactScreen& s) { return s.rows[53].visible && s.tabVisible[4] && s.tabVisible[5]; }, star(7)},
        {"star weapons 0..5 at level 1", [](GameData& g) { for (size_t k = 0; k < 6; ++k) g.UrsaMajorLv[k] = 1; }, star(6), star(7)},
        {"star weapon 6 too", [](GameData& g) { g.UrsaMajorLv[6] = 1; }, star(7), row(22)},
        {"Ambition 4", [](GameData& g) { g.YabouLv[0] = 4; }, row(23), row(35)},
        {"Ambition 19", [](GameData& g) { g.YabouLv[0] = 19; },
         [](const ArtifactScreen& s) { return s.subListVisible[2] && s.zodiac[7].visible && s.ursaMajor[13].visible; },
         [](const ArtifactScreen& s) { return s.zodiac[8].visible || s.subListVisible[3]; }},
        {"boss level 401", [](GameData& g) { g.BossMaxLv = 401; }, [](const ArtifactScreen& s) { return s.rows[67].visible && s.tabVisible[6]; },
         [](const ArtifactScreen& s) { return s.tabVisible[7] || s.tabsInDropDown; }},
        {"Hard 150", [](GameData& g) { g.BossMaxLvHard = 150; },
         [](const ArtifactScreen& s) { return s.rows[88].visible && s.tabVisible[7] && s.tabsInDropDown; }, row(105)},
        {"Ambition 44 and Hard 350", [](GameData& g) { g.YabouLv[0] = 44; g.BossMaxLvHard = 350; },
         [](const ArtifactScreen& s) { return s.rows[118].visible && s.rows[114].visible && s.tabVisible[8] && s.ptolemy[11].visible && s.subListVisible[3]; },
         [](const ArtifactScreen&) { return false; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Progress first, then the rebuild, then the checks: the predicates look at the screen and
        // not at the record.
        step.reach(d());
        Refresh();
        EXPECT_TRUE(step.listed(screen()));
        EXPECT_FALSE(step.notYet(screen()));
    }
    // A listed row stays listed (a reset takes the progress back, not the rows).
    d().BossMaxLv = 1;
    d().YabouLv[0] = 0;
    // Star weapon 7 was listed because weapon 6 had a level. With that level gone, its row below
    // can only be visible because it was listed before. BossMaxLvHard keeps its 350.
    d().UrsaMajorLv[6] = 0;
    Refresh();
    EXPECT_TRUE(screen().rows[118].visible);
    EXPECT_TRUE(screen().ursaMajor[7].visible);
    EXPECT_TRUE(screen().tabVisible[8]);
}

TEST_F(ArtifactPageTest, RowsOfTheTabOnScreenShowLevelPriceAndColour) {
    // One stone short of the price of 5, so the first row's price is red. Level 70 on row 3 is the
    // last one and shows Max in place of a price.
    d().TomeStone[1] = 4;
    d().BossMaxLv = 40;
    d().ArtifactsLv[3] = 70;
    Refresh();
    // This reference is read again after the next Refresh, so the test relies on rows being
    // updated in place.
    const ArtifactScreen::Row& r0 = screen().rows[0];
    EXPECT_EQ(r0.名字, "暗耀探测仪");
    EXPECT_EQ(r0.SearchTxt, "神典石");
    EXPECT_EQ(r0.Lv, "Lv0");
    EXPECT_EQ(r0.Cost, "<sprite index=1>5");
    EXPECT_EQ(r0.CostColor, UI::Red);
    EXPECT_EQ(screen().rows[3].Cost, "Max");
    EXPECT_EQ(screen().rows[3].CostColor, UI::Green);
    // Rows of the other tabs wait for their tab.
    EXPECT_TRUE(screen().rows[11].visible);
    EXPECT_EQ(screen().rows[11].Cost, "");
    // Holding exactly the price is enough: 5 stones against 5 turn the price white.
    d().TomeStone[1] = 5;
    Refresh();
    EXPECT_EQ(r0.CostColor, UI::White);

    // Selecting the tab fills in the prices of its rows; row 11 was listed with an empty price
    // until now.
    ASSERT_TRUE(Do(cmd::ArtifactsMenuSelect{2}));
    EXPECT_EQ(screen().rows[11].Cost, "<sprite index=2>5");
    // A break-through row: the rare item's sprite.
    d().ArtifactsLv[12] = 50;
    // At level 50 the next step is a break-through, open here with YabouLv[0] at 18. It costs 3 of
    // rare item 1 and exactly 3 are held, so the price is white.
    d().YabouLv[0] = 18;
    d().RareItem[1] = 3;
    Refresh();
    EXPECT_EQ(screen().rows[12].Cost, "<sprite name=Sp1>3");
    EXPECT_EQ(screen().rows[12].CostColor, UI::White);
}

TEST_F(ArtifactPageTest, BuyingAnArtifactPaysItsStonesAndRaisesThePresenceMeter) {
    // The first level costs 5, leaving 7 of the 12 stones, and the second would cost 10. The other
    // artifact bought at the end takes 5 more and leaves 2.
    d().TomeStone[1] = 12;
    Main& main = t.game->main;
    // The presence meter moves only once the running time has reached half an hour, 1800. A
    // purchase then adds 99, so 98, the highest value that is still raised, becomes 197.
    main.运行时长 = 1800;
    main.含人量 = 98;
    // Cleared first, so that a true afterwards comes from the purchase.
    main.HeroNeedRefresh = false;
    ASSERT_TRUE(Do(cmd::ArtifactsLvUp{0}));
    EXPECT_EQ(d().ArtifactsLv[0], 1);
    EXPECT_EQ(d().TomeStone[1], 7);
    EXPECT_TRUE(main.HeroNeedRefresh);
    EXPECT_EQ(main.含人量, 197);
    EXPECT_EQ(screen().rows[0].Lv, "Lv1");
    EXPECT_EQ(screen().rows[0].Cost, "<sprite index=1>10");
    EXPECT_EQ(screen().TomeStoneTxt, " 哲学<sprite index=1> 7");
    // Above 98 the meter stays where it is.
    ASSERT_TRUE(Do(cmd::ArtifactsLvUp{1}));
    EXPECT_EQ(main.含人量, 197);
    EXPECT_EQ(d().TomeStone[1], 2);
}

// Takes each way a purchase can fail on a fresh game, and compares the whole record and all
// screens before and after.
TEST(ArtifactPurchase, APurchaseThatCannotBePaidChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> setup;
        Command command;
        RefusalCode code;
    };
    // Where something other than stones is at fault, stones are mostly plentiful, so they cannot
    // be the reason. A break-through that is not unlocked counts as AtMaximum even with 9 rare
    // items in hand, while an unlocked one with 2 of the 3 needed is NotAffordable. The special
    // item is already at level 1, and its next level asks for Ambition, which a billion stones
    // cannot replace.
    const Case cases[] = {
        {"too few stones", [](GameData& g) { g.TomeStone[1] = 4; }, cmd::ArtifactsLvUp{0}, RefusalCode::NotAffordable},
        {"a break-through without its rare item",
         [](GameData& g) { g.ArtifactsLv[0] = 50; g.YabouLv[0] = 18; g.RareItem[1] = 2; g.TomeStone[1] = 99999; },
         cmd::ArtifactsLvUp{0}, RefusalCode::NotAffordable},
        {"a locked break-through", [](GameData& g) { g.ArtifactsLv[0] = 50; g.RareItem[1] = 9; }, cmd::ArtifactsLvUp{0},
         RefusalCode::AtMaximum},
        {"the last level", [](GameData& g) { g.ArtifactsLv[0] = 70; g.TomeStone[1] = 1'000'000'000; },
         cmd::ArtifactsLvUp{0}, RefusalCode::AtMaximum},
        {"a special level in Ambition not held",
         [](GameData& g) { g.BossMaxLv = 150; g.UrsaMajorLv[0] = 1; g.Yabou = 499; g.TomeStone[1] = 1'000'000'000; },
         cmd::ArtifactsSPLvUp{0, 1}, RefusalCode::NotAffordable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        OpenArtifactPage(t);
        c.setup(t.data());
        // The setup wrote to the record only; the rows must be listed again, or the command could
        // be refused as not shown.
        t.game->tactics.ShowAllArtifactsList();
        // Special items sit on tab 5, and their rows take commands only while that tab is
        // selected.
        if (std::holds_alternative<cmd::ArtifactsSPLvUp>(c.command)) {
            ASSERT_TRUE(t.game->Apply(cmd::ArtifactsMenuSelect{5}));
        }
        // Set before the snapshot, so the clock is no difference in itself. At 1800 a purchase
        // that went through could also move the presence meter.
        t.game->main.运行时长 = 1800;
        const std::string before = SerializeBody(t.data()) + DumpScreens(*t.game).dump();
        EXPECT_EQ(t.game->Apply(c.command).code(), c.code);
        // Compared as a bool so that a failure prints the short message and not two complete
        // dumps.
        EXPECT_TRUE(SerializeBody(t.data()) + DumpScreens(*t.game).dump() == before) << "the record or the screens changed";
    }
}

// Buying the first level of a special item always announces its hero here, but the hero joins only
// if the matching skill is already learned. The three sub-lists are tried in turn.
TEST_F(ArtifactPageTest, AFirstSpecialLevelUnlocksItsHeroOnceTheSkillIsLearned) {
    d().BossMaxLv = 150;
    // With these levels the sub-lists 2 and 3 can be selected further down.
    d().YabouLv[0] = 39;
    d().YabouLv[18] = 4;
    // Exactly the price of the first level, so nothing is left after the purchase.
    d().TomeStone[1] = 10000;
    Refresh();
    ASSERT_TRUE(Do(cmd::ArtifactsMenuSelect{5}));
    // Without 精锐: the popup, no hero.
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{0, 1}));
    EXPECT_EQ(d().UrsaMajorLv[0], 1);
    EXPECT_EQ(d().TomeStone[1], 0);
    EXPECT_EQ(Popup(), "解锁了新职业，BossLv>=150，习得技能.精锐后可用");
    // Level 0 means the hero is still locked.
    EXPECT_EQ(d().HeroLv[17], 0);
    // The popup is in front of the page, so it has to be closed before the next page command is
    // accepted.
    ASSERT_TRUE(Do(cmd::CloseHelp{}));

    // With 英勇 learned, 黄道狮子 brings hero 25 at once, at the start level, onto the bench list.
    d().SkillLv1[48] = 1;
    d().TomeStone[2] = 50000;
    ASSERT_TRUE(Do(cmd::ArtifactsSPMenuSelect{2}));
    // The first number is the item within its sub-list, the second the sub-list. Each needs its
    // own kind of stone, which is why the stock is topped up before every purchase.
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{0, 2}));
    EXPECT_EQ(Popup(), "解锁了新职业，BossLv>=350，习得技能.英勇后可用");
    EXPECT_EQ(d().HeroLv[25], 5);
    ASSERT_TRUE(Do(cmd::CloseHelp{}));

    // An unlocked hero keeps its level; 果敢 and the Ptolemy set work the same way.
    d().HeroLv[33] = 40;
    d().SkillLv1[90] = 1;
    d().TomeStone[4] = 20000;
    ASSERT_TRUE(Do(cmd::ArtifactsSPMenuSelect{3}));
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{0, 3}));
    EXPECT_EQ(Popup(), "解锁了新职业，BossHardLv>=240，习得技能.果敢后可用");
    // Bringing in a new hero would set level 5, as for hero 25. The 40 shows that a level above 0
    // is not overwritten.
    EXPECT_EQ(d().HeroLv[33], 40);
    ASSERT_TRUE(Do(cmd::CloseHelp{}));

    // Items beyond the first eight unlock nothing and show nothing.
    d().PtolemyLv[8] = 0;
    // Item 8 of the Ptolemy set is paid with stones of kind 5, while item 0 above was paid with
    // kind 4.
    d().TomeStone[5] = 40000;
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{8, 3}));
    EXPECT_EQ(d().PtolemyLv[8], 1);
    // The previous popup was closed, so a visible one here would come from this purchase.
    EXPECT_FALSE(t.game->help.screen.popup.visible);

    // The bench view lists the heroes the set brought.
    ASSERT_TRUE(Do(cmd::MainMenuSelect{0}));
    ASSERT_TRUE(Do(cmd::HeroMenuSelect{1}));
    EXPECT_TRUE(t.game->heroData.listScreen.rows[25].visible);
    EXPECT_TRUE(t.game->heroData.listScreen.rows[33].visible);
    // Hero 17 was announced but never got a level, so the bench list leaves it out.
    EXPECT_FALSE(t.game->heroData.listScreen.rows[17].visible);
}

// Follows star weapon 3 from level 3 to 5 and watches the draw weight of treasure 1020, which must
// change at level 5 and not earlier.
TEST_F(ArtifactPageTest, TheFifthStarLevelDoublesItsBeliefTreasureAtOnce) {
    d().BossMaxLv = 150;
    d().UrsaMajorLv[3] = 3;
    // Ample stock for both steps: level 4 takes 1500 Ambition, and level 5 takes 3 of rare item 1,
    // leaving 97 of 100.
    d().Yabou = 1e6;
    d().RareItem[1] = 100;
    Refresh();
    ASSERT_TRUE(Do(cmd::ArtifactsMenuSelect{5}));
    // Asks the treasure manager again on each call, so the weight reflects the level just bought.
    const auto weight = [&](int id) { return t.game->treasure.treasureManager->Find(id)->Weight(); };
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{3, 1}));  // to level 4, paid in Ambition
    EXPECT_EQ(d().UrsaMajorLv[3], 4);
    EXPECT_EQ(d().Yabou, 1e6 - 1500);
    EXPECT_EQ(weight(1020), 1);
    ASSERT_TRUE(Do(cmd::ArtifactsSPLvUp{3, 1}));  // to level 5, paid in orichalcum
    EXPECT_EQ(d().RareItem[1], 97);
    EXPECT_EQ(weight(1020), 2);
    // The neighbouring treasure keeps weight 1, so the doubling belongs to this weapon's treasure
    // alone.
    EXPECT_EQ(weight(1019), 1);
}

// Sends commands the page offers no control for at that moment. Each must get its own refusal
// code, leave the record and the screens alone, and be written to the log.
TEST(ArtifactRules, RefuseWhatThePageDoesNotShow) {
    struct Case {
        const char* what;
        std::function<void(TestGame&)> setup;
        Command command;
        RefusalCode code;
    };
    // These two helpers are captured by reference in the table's lambdas, so they must outlive it.
    // The refresh makes rows and tabs follow what a setup wrote to the record.
    const auto none = [](TestGame&) {};
    const auto refresh = [](TestGame& t) { t.game->tactics.ShowAllArtifactsList(); };
    // A number outside the catalogue, the tabs or the allowed exchanges is OutOfRange; a valid one
    // without its control on screen is NotShown. The open stock list still counts as part of the
    // page, so a row under it is NotShown, whereas a popup in front gives OtherSurface.
    const Case cases[] = {
        {"a row of another tab", [&](TestGame& t) { t.data().BossMaxLv = 40; refresh(t); }, cmd::ArtifactsLvUp{11}, RefusalCode::NotShown},
        {"a row not listed yet", none, cmd::ArtifactsLvUp{22}, RefusalCode::NotShown},
        {"an artifact beyond the catalogue", none, cmd::ArtifactsLvUp{119}, RefusalCode::OutOfRange},
        {"a special item without a row", none, cmd::ArtifactsSPLvUp{18, 1}, RefusalCode::OutOfRange},
        {"a special row of a sub-list not shown",
         [&](TestGame& t) {
             // Ambition 19 lists sub-list 2, but tab 5 is opened without selecting it, so its row
             // is still not on screen.
             t.data().BossMaxLv = 150;
             t.data().YabouLv[0] = 19;
             refresh(t);
             t.game->Apply(cmd::ArtifactsMenuSelect{5});
         },
         cmd::ArtifactsSPLvUp{0, 2}, RefusalCode::NotShown},
        {"a tab not listed", none, cmd::ArtifactsMenuSelect{2}, RefusalCode::NotShown},
        {"a tab beyond the eight", none, cmd::ArtifactsMenuSelect{9}, RefusalCode::OutOfRange},
        {"a tab while the closed drop-down holds them",
         [&](TestGame& t) { t.data().BossMaxLvHard = 150; refresh(t); }, cmd::ArtifactsMenuSelect{1}, RefusalCode::NotShown},
        {"the drop-down before tab 7", none, cmd::神器种类下拉菜单{}, RefusalCode::NotShown},
        {"a sub-list off the special tab", none, cmd::ArtifactsSPMenuSelect{1}, RefusalCode::NotShown},
        {"an exchange with the stock list closed", [&](TestGame& t) { t.data().YabouLv[0] = 10; refresh(t); },
         cmd::TomeStoneChange{1, 1}, RefusalCode::NotShown},
        {"an exchange group not offered yet", [](TestGame& t) { t.game->Apply(cmd::StoneListMenuOpen{}); },
         cmd::TomeStoneChange{1, 1}, RefusalCode::NotShown},
        {"an exchange of five", none, cmd::TomeStoneChange{1, 5}, RefusalCode::OutOfRange},
        {"an exchange of the fifth kind", none, cmd::TomeStoneChange{5, 1}, RefusalCode::OutOfRange},
        {"a row under the stock list", [](TestGame& t) { t.game->Apply(cmd::StoneListMenuOpen{}); }, cmd::ArtifactsLvUp{0}, RefusalCode::NotShown},
        {"a row from the hero page", [](TestGame& t) { t.game->Apply(cmd::MainMenuSelect{0}); }, cmd::ArtifactsLvUp{0}, RefusalCode::NotShown},
        {"the stock button under a popup", [](TestGame& t) { t.game->help.GetHelp("x"); }, cmd::StoneListMenuOpen{},
         RefusalCode::OtherSurface},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        OpenArtifactPage(t);
        // Stones of both kinds are plentiful, so no refusal can come from a price.
        t.data().TomeStone[1] = 1'000'000;
        t.data().TomeStone[2] = 1'000'000;
        // The setup runs after the page is open, because some cases leave the page or put
        // something over it. The snapshot follows the setup, so only the refused command is
        // measured.
        c.setup(t);
        const std::string before = SerializeBody(t.data()) + DumpScreens(*t.game).dump();
        // The outcome is kept whole, since the log check needs the refusal's text as well as its
        // code.
        const Outcome outcome = t.game->Apply(c.command);
        EXPECT_EQ(outcome.code(), c.code);
        EXPECT_TRUE(SerializeBody(t.data()) + DumpScreens(*t.game).dump() == before) << "the record or the screens changed";
        // A refusal must end as the newest log line, made of the command in its text form and the
        // reason.
        EXPECT_EQ(t.env.log.lines.back().message, "拒绝命令 " + FormatCommand(c.command) + "：" + outcome.refusal.text);
    }
}

}  // namespace
}  // namespace tq
