// The summon list: which summons are listed by each route and page, what an entry shows, and
// buying levels in each currency.
#include <vector>

#include "summon_fixture.h"

namespace tq {
namespace {

using SummonList = testing::SummonTest;

// Reads the grid as last drawn, not the record, so a test that writes to d must redraw before
// calling this. Ids come out ascending, which lets the tests compare against plain sorted lists.
std::vector<int> Listed(const Summon& s) {
    std::vector<int> ids;
    // A summon's id is its index in SummonGrid, so slot 0 is never read.
    for (int id = 1; id <= 31; ++id)
        if (s.screen.SummonGrid[static_cast<size_t>(id)].visible) ids.push_back(id);
    return ids;
}

// Walks the routes in turn on one record. Each step writes fields directly and then calls
// ShowAllSummonList, because nothing else here rebuilds the grid.
TEST_F(SummonList, SummonsComeByBossProgressByNegotiationAndByCards) {
    Open(1);
    EXPECT_TRUE(Listed(summon).empty());
    // 59 and 60 are the two sides of the threshold: one boss level short lists nothing, and 60
    // brings summons 1 and 2 together.
    d.BossMaxLv = 59;
    summon.ShowAllSummonList();
    EXPECT_TRUE(Listed(summon).empty());
    d.BossMaxLv = 60;
    summon.ShowAllSummonList();
    EXPECT_EQ(Listed(summon), (std::vector<int>{1, 2}));
    d.YabouLv[15] = 3;  // 交涉: summons 3, 4, 5
    summon.ShowAllSummonList();
    EXPECT_EQ(Listed(summon), (std::vector<int>{1, 2, 3, 4, 5}));
    // A card sets a level: the card summons are listed while owned, and 27 never.
    d.SummonLv[12] = 1;
    d.SummonLv[24] = 1;
    // A level alone is not enough for 27: it holds level 5 here and still must not appear beside
    // 12 and 24.
    d.SummonLv[27] = 5;
    summon.ShowAllSummonList();
    EXPECT_EQ(Listed(summon), (std::vector<int>{1, 2, 3, 4, 5, 12, 24}));
    // Each negotiation level adds one summon, but the ids are not contiguous. Fourteen levels give
    // 3 to 9 (seven), 20 to 22 (three) and 28 to 31 (four); 1, 2, 12 and 24 are there by the other
    // routes.
    d.YabouLv[15] = 14;
    summon.ShowAllSummonList();
    EXPECT_EQ(Listed(summon), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 20, 21, 22, 24, 28, 29, 30, 31}));
}

TEST_F(SummonList, ThePageTurnLayerSplitsTheListFromNegotiationTen) {
    d.BossMaxLv = 60;
    d.YabouLv[15] = 9;
    // A card summon that belongs to the second page, so that page mixes two routes once it can be
    // opened.
    d.SummonLv[23] = 1;
    Open(1);
    EXPECT_FALSE(summon.screen.翻页层);
    // Selecting the list's own menu is accepted, so the refusal that follows is due to the hidden
    // page layer and not to the wrong menu being open.
    EXPECT_TRUE(g.Apply(cmd::SummonMenuSelect{1}));
    EXPECT_FALSE(g.Apply(cmd::SummonPage{1}));  // not shown yet
    d.YabouLv[15] = 12;
    summon.ShowAllSummonList();
    EXPECT_TRUE(summon.screen.翻页层);
    ASSERT_TRUE(g.Apply(cmd::SummonPage{2}));
    EXPECT_EQ(summon.NowPage, 2);
    // The split falls between ids 22 and 23. At negotiation level 12 the last two summons gained
    // are 28 and 29, and 23 comes from its card.
    EXPECT_EQ(Listed(summon), (std::vector<int>{23, 28, 29}));
    ASSERT_TRUE(g.Apply(cmd::SummonPage{1}));
    EXPECT_EQ(Listed(summon), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22}));
    // Page 0 is the unsplit list: the 12 entries of page 1 and the 3 of page 2 make 15. Page 3 is
    // out of range and refused.
    ASSERT_TRUE(g.Apply(cmd::SummonPage{0}));
    EXPECT_EQ(Listed(summon).size(), 15u);
    EXPECT_FALSE(g.Apply(cmd::SummonPage{3}));
}

TEST_F(SummonList, AnEntryShowsItsSummonLevelAndPriceInTheColourOfWhatIsHeld) {
    d.BossMaxLv = 60;
    d.YabouLv[15] = 10;
    d.SummonLv[22] = 20;  // at the closed gate
    // One short of the 200 that summon 1 costs at level 0, so the price is drawn red; at exactly
    // 200 it turns white.
    d.TomeStone[1] = 199;
    Open(1);
    const auto& bird = Entry(1);
    EXPECT_EQ(bird.名字, "巨鸟");
    EXPECT_EQ(bird.技能, "以太生成\nExp提升\n主动.巨鸟冲击");
    EXPECT_EQ(bird.Img, 37);
    EXPECT_EQ(bird.Lv, "Lv0");
    EXPECT_EQ(bird.Cost, "<sprite index=1>200");
    EXPECT_EQ(bird.CostColor, UI::Red);
    d.TomeStone[1] = 200;
    summon.ShowAllSummonList();
    EXPECT_EQ(Entry(1).CostColor, UI::White);
    EXPECT_EQ(Entry(4).Cost, "<sprite index=0>50");
    // A shut gate gives price 0, and the entry shows any such price as Max in green. Summon 22 is
    // only at level 20 but looks the same as a finished one until YabouLv[0] reaches 14.
    EXPECT_EQ(Entry(22).Cost, "Max");
    EXPECT_EQ(Entry(22).CostColor, UI::Green);
    d.YabouLv[0] = 14;
    // The open gate asks for 5 of rare item 1, so holding 4 keeps the price red.
    d.RareItem[1] = 4;
    summon.ShowAllSummonList();
    EXPECT_EQ(Entry(22).Cost, "<sprite name=Sp1>5");
    EXPECT_EQ(Entry(22).CostColor, UI::Red);
    // The held amounts of the currencies the list is priced in.
    EXPECT_EQ(summon.screen.持有Txt, "<sprite index=0>0  <sprite index=1>200  <sprite name=Sp1>4");
}

TEST_F(SummonList, ALevelIsPaidInItsCurrencyAndOnlyWhenTheWholePriceIsHeld) {
    d.BossMaxLv = 60;
    d.YabouLv[15] = 10;
    // Opens the level 20 gate, which the rare-item step below depends on.
    d.YabouLv[0] = 14;
    Open(1);
    // Ambition
    d.Yabou = 49;
    g.Apply(cmd::SummonLvUp{4});
    EXPECT_EQ(d.SummonLv[4], 0);
    EXPECT_DOUBLE_EQ(d.Yabou, 49);
    d.Yabou = 60;
    ASSERT_TRUE(g.Apply(cmd::SummonLvUp{4}));
    EXPECT_EQ(d.SummonLv[4], 1);
    // 60 held less the price of 50. The next level costs 100, and the entry shows it without a
    // call to ShowAllSummonList because the purchase redraws the list itself.
    EXPECT_DOUBLE_EQ(d.Yabou, 10);
    EXPECT_TRUE(g.main.HeroNeedRefresh);
    EXPECT_EQ(Entry(4).Lv, "Lv1");
    EXPECT_EQ(Entry(4).Cost, "<sprite index=0>100");
    // A tome stone
    d.TomeStone[1] = 250;
    g.Apply(cmd::SummonLvUp{2});
    EXPECT_EQ(d.SummonLv[2], 1);
    EXPECT_EQ(d.TomeStone[1], 50);
    // A rare item at the gate
    d.SummonLv[1] = 20;
    d.RareItem[1] = 2;
    g.Apply(cmd::SummonLvUp{1});
    EXPECT_EQ(d.SummonLv[1], 20);
    d.RareItem[1] = 3;
    g.Apply(cmd::SummonLvUp{1});
    EXPECT_EQ(d.SummonLv[1], 21);
    EXPECT_EQ(d.RareItem[1], 0);
    // Nothing at Max
    d.SummonLv[3] = 50;
    // Far more than any tome stone price, so only the level cap can stop this purchase. The price
    // at 50 is 0, which has to mean not for sale and not free.
    d.TomeStone[1] = 1'000'000;
    g.Apply(cmd::SummonLvUp{3});
    EXPECT_EQ(d.SummonLv[3], 50);
    EXPECT_EQ(d.TomeStone[1], 1'000'000);
}

TEST_F(SummonList, ButtonsOfEntriesThatAreNotShownAreRefused) {
    d.BossMaxLv = 60;
    // Plenty of Ambition, so that no refusal below can be put down to the price.
    d.Yabou = 1e6;
    // Five negotiation levels list summons 3 to 7, which makes 4 a shown entry and 9 a hidden one.
    d.YabouLv[15] = 5;
    // The page is not open: nothing to press.
    EXPECT_FALSE(g.Apply(cmd::SummonLvUp{4}));
    Open(1);
    EXPECT_FALSE(g.Apply(cmd::SummonLvUp{9}));  // not available yet
    EXPECT_FALSE(g.Apply(cmd::SummonLvUp{32}));
    EXPECT_FALSE(g.Apply(cmd::SummonLvUp{0}));
    // The control case: the same command goes through once its entry is on screen, and the level
    // it buys is the 1 checked at the end.
    EXPECT_TRUE(g.Apply(cmd::SummonLvUp{4}));
    // Another menu of the page is open.
    g.Apply(cmd::SummonMenuSelect{2});
    EXPECT_FALSE(g.Apply(cmd::SummonLvUp{4}));
    EXPECT_EQ(d.SummonLv[4], 1);
}

// The popup text is built for the level held, so the test sets levels before opening each help and
// closes the first popup before asking for the second.
TEST_F(SummonList, AnEntryOpensTheHelpOfItsSummon) {
    d.BossMaxLv = 60;
    d.SummonLv[1] = 5;
    Open(1);
    ASSERT_TRUE(g.Apply(cmd::SummonHelp{1}));
    const std::string& text = g.help.screen.popup.text;
    EXPECT_NE(text.find("【巨鸟】 Lv5"), std::string::npos) << text;
    EXPECT_NE(text.find("巨鸟冲击"), std::string::npos);
    EXPECT_NE(text.find("消耗以太100"), std::string::npos);
    g.help.CloseHelp();
    // Two negotiation levels list summons 3 and 4, which puts the entry for 4 on screen before its
    // help is asked for.
    d.YabouLv[15] = 2;
    d.SummonLv[4] = 10;
    summon.ShowAllSummonList();
    ASSERT_TRUE(g.Apply(cmd::SummonHelp{4}));
    // 地狱之火 runs min(3 x 10 + 30, 180) ticks at level 10.
    EXPECT_NE(g.help.screen.popup.text.find("持续60时刻"), std::string::npos) << g.help.screen.popup.text;
}

// Help topics are keyed by the displayed name with "help" appended, so renaming a summon or a blue
// magic without renaming its topic fails here.
TEST_F(SummonList, EverySummonAndBlueMagicEntryHasAHelpTopic) {
    for (int id = 1; id <= 31; ++id)
        EXPECT_TRUE(g.help.HasTopic(std::string(Summon::SummonName(id).name) + "help")) << id;
    for (int id = 0; id <= 7; ++id)
        EXPECT_TRUE(g.help.HasTopic(std::string(Summon::BlueMagicName(id)) + "help")) << id;
    // Ids just outside the tables (0 and 32 for summons, 8 for blue magic) must give a placeholder
    // name or picture instead of reading past the end.
    EXPECT_EQ(Summon::SummonName(0).name, "未定义");
    EXPECT_EQ(Summon::SummonName(32).picture, 1);
    EXPECT_EQ(Summon::BlueMagicName(8), "未定义");
}

}  // namespace
}  // namespace tq
