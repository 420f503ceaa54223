// The catalogue: its order and entries, the zeros it writes at the start, the belief weights,
// the unlock conditions as draws see them, and the owned list.
#include <set>

#include "platform/log.h"
#include "treasure/treasure_catalogue.h"
#include "treasure_fixture.h"
#include "support/treasure_parts.h"

namespace tq {
namespace {

using testing::TestGame;
using testing::TreasureParts;
using testing::TreasureTest;

TEST(TreasureCatalogue, NinetyOneEntriesInIdOrderWithDistinctNames) {
    TreasureParts parts;
    const TreasureManager& m = *parts.treasure.treasureManager;
    ASSERT_EQ(m.allItems.size(), 91u);
    std::vector<int32_t> ids;
    std::set<std::string> names;
    for (const TreasureItem& item : m.allItems) {
        ids.push_back(item.ID);
        names.insert(item.Name);
        EXPECT_EQ(m.Find(item.ID), &item);
    }
    std::vector<int32_t> expected;
    for (int32_t id = 0; id <= UI::TreasureMax0; ++id) expected.push_back(id);
    for (int32_t id = 1001; id <= UI::TreasureMax1; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(names.size(), 91u);
    EXPECT_EQ(m.Find(1053)->Name, "灵银砾石");  // a metal and "砾石", like its tier's pointer
    EXPECT_EQ(m.Find(1052)->Name, "灵银指针");
    EXPECT_EQ(m.Find(34), nullptr);
    EXPECT_EQ(m.Find(1000), nullptr);
    EXPECT_EQ(m.Find(1058), nullptr);
}

TEST(TreasureCatalogue, EntriesCarryTheirRarityWeightAndCap) {
    TreasureParts parts;
    const TreasureManager& m = *parts.treasure.treasureManager;
    struct Case {
        int32_t id, rare, weight, max;
    };
    for (const Case& c : {Case{0, 0, 0, 9999}, Case{1, 0, 100, 100}, Case{9, 1, 40, 20},
                          Case{12, 0, 100, 30}, Case{14, 0, 50, 100}, Case{32, 2, 5, 10},
                          Case{1001, 1, 40, 1}, Case{1010, 2, 10, 1}, Case{1017, 3, 1, 1},
                          Case{1040, 3, 1, 1}, Case{1031, 1, 20, 1}, Case{1057, 1, 20, 1}}) {
        const TreasureItem* item = m.Find(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->Rare, c.rare) << c.id;
        EXPECT_EQ(item->Weight(), c.weight) << c.id;
        EXPECT_EQ(item->Max, c.max) << c.id;
    }
}

TEST(TreasureCatalogue, TheStartWritesAZeroForEveryTreasureOverwritingWhatWasThere) {
    TreasureParts parts;
    GameData& d = parts.d;
    EXPECT_EQ(d.TreasureList.size(), 91u);
    for (const auto& [id, count] : d.TreasureList) EXPECT_EQ(count, 0) << id;
    // A second catalogue over the same record (as a scene start over a live record would).
    d.TreasureList[5] = 7;
    d.TreasureList[4000] = 2;  // not a treasure: left alone
    TreasureManager again(d, parts.env.platform);
    EXPECT_EQ(d.TreasureList[5], 0);
    EXPECT_EQ(d.TreasureList[4000], 2);
}

TEST(TreasureCatalogue, BeliefWeightsFollowTheStarArtifactsOfTheSameJob) {
    testing::TestPlatform env;
    GameData d;
    d.UrsaMajorLv[3] = 5;
    d.UrsaMajorLv[4] = 4;
    TreasureManager m(d, env.platform);
    EXPECT_EQ(m.Find(1020)->Weight(), 2);  // the lancer's star at 5
    EXPECT_EQ(m.Find(1021)->Weight(), 1);  // at 4
    EXPECT_EQ(m.Find(1017)->Weight(), 1);
    EXPECT_EQ(m.Find(1043)->Weight(), 1);  // wills keep weight 1
}

TEST(TreasureCatalogue, RefreshItemWeightSetsAndLogsTheWeight) {
    TreasureParts parts;
    TreasureManager& m = *parts.treasure.treasureManager;
    platform::MemoryLog& log = parts.env.log;
    m.RefreshItemWeight(1018, 2);
    EXPECT_EQ(m.Find(1018)->Weight(), 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "已刷新道具 盗贼信念 的权重为 2"));
    const size_t lines = log.lines.size();
    m.RefreshItemWeight(999, 5);  // no such entry
    EXPECT_EQ(log.lines.size(), lines);
}

TEST(TreasureCatalogue, AContinuedGameDrawsBeliefsWithTheWeightsOfItsStarArtifacts) {
    // The catalogue is built before the save is loaded: without a recomputation the loaded star
    // artifact at level 5 would leave its belief at weight 1.
    TestGame t;
    t.game->Apply(cmd::CloseAllowMenu{});
    t.game->Apply(cmd::NewGame{});
    t.data().UrsaMajorLv[0] = 5;
    t.data().UrsaMajorLv[6] = 9;
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
    const TreasureManager& m = *t.game->treasure.treasureManager;
    ASSERT_EQ(m.Find(1017)->Weight(), 1);
    ASSERT_TRUE(t.game->Apply(cmd::ContinueGame{}));
    EXPECT_EQ(m.Find(1017)->Weight(), 2);
    EXPECT_EQ(m.Find(1023)->Weight(), 2);
    EXPECT_EQ(m.Find(1018)->Weight(), 1);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Info, "已刷新道具 战士信念 的权重为 2"));
}

// Which treasures a draw can offer: the candidates the conditions let through, read from many
// offers of type 1 boxes (any rarity from 1) and type 0 boxes.
class UnlockTest : public TreasureTest {
protected:
    UnlockTest() { d().TreasureAll[0] = 1; }
    // Every id offered in `boxes` consecutive boxes of the type, taking slot 0 each time would
    // change the candidates, so the boxes are only opened and left.
    std::set<int32_t> Offered(int32_t type, int boxes) {
        std::set<int32_t> seen;
        for (int i = 0; i < boxes; ++i) {
            d().TreasureAll[static_cast<size_t>(type)] = i;
            for (const TreasureItem* item : treasure().treasureManager->DrawRewards(type)) seen.insert(item->ID);
        }
        return seen;
    }
};

TEST_F(UnlockTest, HardNeverOffersTheNormalOnlyTreasures) {
    d().Hard = 1;
    const auto seen = Offered(0, 300);
    for (int32_t id : {1, 2, 3, 7}) EXPECT_EQ(seen.count(id), 0u) << id;
    EXPECT_EQ(seen.count(4), 1u);
    EXPECT_EQ(seen.count(17), 1u);  // "from 75 boxes, or on Hard"
}

TEST_F(UnlockTest, HardOpensTheEmblemsAtOneHundredFiftyAndTheCharmsAtTwoHundred) {
    d().Hard = 1;
    d().TreasureRound = 149;
    auto seen = Offered(1, 300);
    for (int32_t id : {24, 25, 26, 27, 28, 29, 30, 31, 32, 33}) EXPECT_EQ(seen.count(id), 0u) << id;
    d().TreasureRound = 150;
    seen = Offered(1, 300);
    for (int32_t id : {24, 25, 26, 27, 28, 29}) EXPECT_EQ(seen.count(id), 1u) << id;
    for (int32_t id : {30, 31, 32, 33}) EXPECT_EQ(seen.count(id), 0u) << id;
    d().TreasureRound = 200;
    seen = Offered(1, 300);
    for (int32_t id : {30, 31, 32, 33}) EXPECT_EQ(seen.count(id), 1u) << id;
}

TEST_F(UnlockTest, BeliefsNeedBossThirtyFive) {
    d().BossMaxLv = 34;
    auto seen = Offered(2, 20);
    EXPECT_EQ(seen, std::set<int32_t>{0});
    d().BossMaxLv = 35;
    seen = Offered(2, 20);
    EXPECT_EQ(seen.count(0), 0u);
    for (int32_t id = 1017; id <= 1024; ++id) EXPECT_EQ(seen.count(id), 1u) << id;
}

TEST_F(UnlockTest, AChainTierFollowsTheOneBelowAndItsBoxCount) {
    const auto tiersOffered = [&] {
        const auto seen = Offered(1, 400);
        return std::set<int32_t>{seen.count(1004) ? 1004 : 0, seen.count(1010) ? 1010 : 0};
    };
    EXPECT_EQ(tiersOffered(), (std::set<int32_t>{0}));
    d().TreasureList[1001] = 1;
    d().TreasureList[1007] = 1;  // 1004 not owned: it is offered, 1010 needs 80 boxes
    EXPECT_EQ(tiersOffered(), (std::set<int32_t>{1004, 0}));
    d().TreasureRound = 80;
    EXPECT_EQ(tiersOffered(), (std::set<int32_t>{1004, 1010}));
}

// --- the owned list ---

TEST_F(TreasureTest, TheOwnedListShowsOnlyTheHighestTierOfEachChain) {
    d().TreasureList[1] = 4;
    d().TreasureList[1001] = 1;
    d().TreasureList[1004] = 1;
    d().TreasureList[1017] = 1;
    d().TreasureList[1040] = 1;
    d().TreasureList[1029] = 1;
    treasure().ShowAllTreasureList();
    std::map<int32_t, std::string> shown;
    for (const TreasureListEntry& e : treasure().list.entries)
        if (e.visible) shown[e.ID] = e.Lv;
    EXPECT_EQ(shown, (std::map<int32_t, std::string>{{1, "Lv4"}, {1004, ""}, {1029, ""}, {1040, ""}}));
    const TreasureListEntry& will = treasure().list.entries[static_cast<size_t>(34 + 1040 - 1001)];
    EXPECT_EQ(will.名字, "战士意志");
    EXPECT_EQ(will.frame, 3);
    EXPECT_EQ(will.picture, (TreasurePicture{"TreasureImg1000", 40}));
    EXPECT_EQ(treasure().list.entries[1].frame, -1);  // rarity 0 keeps the template's frame

    // The time-sand reset empties the map: nothing is shown, every level reads 0.
    d().TreasureList.clear();
    treasure().ShowAllTreasureList();
    for (const TreasureListEntry& e : treasure().list.entries) EXPECT_FALSE(e.visible) << e.ID;
    EXPECT_EQ(treasure().ItemLv(1), 0);
    EXPECT_EQ(treasure().ItemLv(1004), 0);
}

TEST(TreasureDisplayList, KeepsTheLastOwnedIdOfEachGroupAndEverythingElse) {
    const std::map<int32_t, int32_t> owned = {{1, 3}, {1002, 1}, {1005, 0}, {1008, 1}, {1049, 0}, {1013, 1}};
    const auto shown = Treasure::GetDisplayTreasureList(owned);
    EXPECT_EQ(shown, (std::map<int32_t, int32_t>{{1, 3}, {1008, 1}, {1013, 1}}));
    // A group with nothing owned above 0 keeps its zeros.
    EXPECT_EQ(Treasure::GetDisplayTreasureList({{1005, 0}}), (std::map<int32_t, int32_t>{{1005, 0}}));
}

TEST_F(TreasureTest, TheTreasureTabOpensTheListAndItFollowsThePrizes) {
    EXPECT_FALSE(game().Apply(cmd::ShowAllTreasureList{}));  // not on the tactics page
    ASSERT_TRUE(game().Apply(cmd::MainMenuSelect{2}));
    EXPECT_FALSE(game().Apply(cmd::ShowAllTreasureList{}));  // no box opened yet: no tab
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(game().Apply(cmd::CloseTeach{}));
    ASSERT_TRUE(game().Apply(cmd::CloseTreasureBox{}));
    ASSERT_TRUE(game().Apply(cmd::ShowAllTreasureList{}));  // the tutorial showed the tab
    EXPECT_TRUE(treasure().list.visible);
    ASSERT_TRUE(Open(0));
    EXPECT_TRUE(game().help.screen.teach.visible);  // again: no box was consumed yet
    ASSERT_TRUE(game().Apply(cmd::CloseTeach{}));
    ASSERT_TRUE(Take(1));  // treasure 6
    EXPECT_TRUE(treasure().list.entries[6].visible);
    EXPECT_EQ(treasure().list.entries[6].Lv, "Lv1");
    ASSERT_TRUE(game().Apply(cmd::TreasureInf{6}));
    EXPECT_EQ(game().help.screen.popup.text.rfind("医疗箱 罕贵N", 0), 0u);
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    EXPECT_FALSE(game().Apply(cmd::TreasureInf{5}));  // not owned, not on the list
}

}  // namespace
}  // namespace tq
