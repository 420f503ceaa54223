// What the time-sand reset writes into the record and what survives it: every field of the
// record, changed, cleared or kept.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "persistence/save_codec.h"
#include "restart_fixture.h"

namespace tq {
namespace {

using Json = nlohmann::ordered_json;
using testing::ReStartTest;

// A third run well on its way, every field away from its default.
void FillRecord(GameData& d) {
    d.Exp = 1e6;
    d.BossHP = 5000;
    d.Yabou = 40;
    d.Leader = 77;
    // With BossStartLv 1 this gives a base gain of 495, the same case as in the table of ambition
    // gains.
    d.BossLv = 100;
    d.BossMaxLv = 120;
    d.BossStartLv = 1;
    d.BossMaxLvHard = 0;
    d.Round = 3;
    d.Formation = 1;
    d.DieTimes = 4;
    d.ADBuff = 30;
    d.ADTimes = 2;
    d.ADAll = 5;
    d.BossBurn = 3;
    d.BossIce = 2;
    d.Aether = 55.5;
    d.HeroSet = {0, 2, 1, 8, 4, 6, 5, 3, 7, 0};
    for (size_t h = 1; h <= 10; ++h) d.HeroLv[h] = 50;
    d.HeroAuto[1] = 1;
    d.TomeStone[1] = 9;
    d.RareItem[1] = 2;
    d.SkillLv0[8] = 12;
    d.SkillLv0[33] = 1;
    d.SkillLv1[5] = 3;
    d.SkillLv2[1] = 2;
    d.ActiveSkillCD[2] = 100;
    // Raises the gain by 10 percent a level, so 30 percent here.
    d.YabouLv[0] = 3;
    d.YabouLv[1] = 4;
    d.RoadLv[0] = 1;
    d.LeaderLv[2] = 4;
    d.ArtifactsLv[0] = 1;
    d.SummonLv[1] = 3;
    d.BlueMagicLv[3] = 4;
    d.UrsaMajorLv[1] = 1;
    d.ZodiacLv[1] = 1;
    d.PtolemyLv[1] = 1;
    d.HeroSkill[1][0] = 2;
    d.SkillAuto0[8] = 1;
    d.SkillAuto1[5] = 1;
    d.SummonAuto[2] = 1;
    d.BlueMagicAuto[3] = 1;
    d.TreasureHave = {2, 0, 1, 0, 0};
    d.TreasureAll = {6, 0, 1, 0, 0};
    d.ExpAutoKeep = 5;
    d.HeroAutoMaxCost = 1000;
    d.SkillAutoMaxCost = 2000;
    d.PlayTime = 5000;
    d.RoundTime = 999;
    d.RoundRealTime = 900;
    d.ADCD1 = 11;
    // Five different values, so that the reset clearing the first three and keeping the last two
    // can be told apart.
    d.DamageRecordData = {1, 2, 3, 4, 5};
    d.ClickTimes = 12;
    d.TreasureRound = 7;
    d.CardCount = 3;
    d.RareCount = 1;
    d.RareSelect = 1;
    d.TreasureList = {{1, 3}, {2, 1}};
    d.Team[0][1] = 5;
    d.AutoTeam[2] = 1;
    d.Seed = "abcdefgh";
    d.UserName = "玩家";
    d.ADAllow = true;
    d.GameStage = 15;
    d.VSCode = 34;
    d.HideMaxSkill = 1;
    d.Set1 = 1;
    d.Set2 = 1;
    d.Set3 = 0;
}

TEST_F(ReStartTest, TheResetWritesItsFieldsAndKeepsEveryOther) {
    FillRecord(d);
    // Read before the reset, which puts BossLv back to 1 and so removes what the gain is worked
    // out from.
    const int64_t gain = r.YabouGetVal();
    // Integer division drops the half: 495 * 130 / 100 is 643, so Yabou should go from 40 to 683.
    ASSERT_EQ(gain, 495 * 130 / 100);  // 膨胀的野望 3: +30%
    // Comparing the serialized record covers each field the codec writes, so a field the reset
    // touches by mistake fails the test without being named here.
    const Json before = Json::parse(SerializeBody(d));
    Reset();
    ASSERT_FALSE(r.screen.ReStartMenu);
    const Json after = Json::parse(SerializeBody(d));

    // Changed and cleared, with the values the reset gives them.
    Json want = before;
    Json heroLv = Json::array();
    // Heroes 1 to 3 start at level 1, the rest up to index 40 drop to 0, and higher entries keep
    // their old value.
    for (size_t h = 0; h < d.HeroLv.size(); ++h) heroLv.push_back(h >= 1 && h <= 3 ? 1 : h <= 40 ? 0 : before["HeroLv"][h].get<int64_t>());
    // Built after the reset on purpose: BossHP is expected to equal the full health of the boss
    // now in place, not of the one before.
    const std::map<std::string, Json> written = {
        {"Exp", 0},
        {"BossHP", g.war.Boss.MHP},
        {"Yabou", 40.0 + static_cast<double>(gain)},
        {"BossLv", 1},
        {"BossStartLv", 1},
        {"Round", 4},
        {"Hard", 0},
        {"Formation", 0},
        {"DieTimes", 0},
        {"BossBurn", 0},
        {"Aether", 0},
        {"HeroSet", {0, 1, 6, 8, 4, 2, 5, 3, 7, 0}},
        {"HeroLv", heroLv},
        {"SkillLv0", Json(std::vector<int32_t>(100))},
        {"SkillLv1", Json(std::vector<int32_t>(100))},
        {"SkillLv2", Json(std::vector<int32_t>(100))},
        {"BlueMagicLv", Json(std::vector<int32_t>(50))},
        {"TreasureHave", {0, 0, 0, 0, 0}},
        {"RoundTime", 0},
        {"RoundRealTime", 0},
        {"DamageRecordData", {0.0, 0.0, 0.0, 4.0, 5.0}},
        {"ClickTimes", 0},
        {"TreasureRound", 0},
        {"TreasureList", Json::object()},
    };
    for (const auto& [key, value] : written) {
        // A misspelled key would otherwise be added to want silently and never be compared with
        // anything.
        ASSERT_TRUE(want.contains(key)) << key;
        want[key] = value;
    }
    // A field present only after the reset fails here too, since want[key] then yields null.
    for (const auto& [key, value] : after.items()) {
        if (key == "Seed") continue;  // a new one, checked below
        EXPECT_EQ(value, want[key]) << key << (written.count(key) ? " (written by the reset)" : " (kept)");
    }
    // The loop above walks the fields present afterwards, so a field that vanished shows up only
    // in this count.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(d.Seed, "abcdefgh");
    EXPECT_EQ(d.Seed.size(), 8u);
}

TEST_F(ReStartTest, TheNewRunStartsWithThreeHeroesAndNoSkills) {
    // Four levels on top of the usual starting level 1 make 5.
    d.YabouLv[18] = 4;  // 赢在起跑线: heroes start at level 5
    Reset();
    EXPECT_EQ(d.HeroLv[1], 5);
    EXPECT_EQ(d.HeroLv[3], 5);
    EXPECT_EQ(d.HeroLv[4], 0);  // a Normal reset to level 1 leaves heroes 4..8 out
    EXPECT_EQ(d.SkillLv0[33], 0);
    const WarScreen& w = g.war.screen;
    for (int area = 1; area <= 8; ++area)
        EXPECT_EQ(w.heroVisible[static_cast<size_t>(area)], area == 1 || area == 5 || area == 7) << area;
    // The three heroes don't stand in areas 1 to 3: hero 2 is in area 5 and hero 3 in area 7,
    // which is why only areas 1, 5 and 7 are visible.
    EXPECT_EQ(g.war.Hero[5].ID, 2);
    EXPECT_EQ(g.war.Hero[7].ID, 3);
    // The time-sand button is gone until skill 33 is learned again; every skill row is hidden
    // until the list offers it again.
    EXPECT_FALSE(g.skillData.screen.timeSandButton);
    EXPECT_FALSE(g.heroData.listScreen.rows[4].visible);
    EXPECT_EQ(g.heroData.listScreen.tab, 0);
    EXPECT_EQ(g.main.含人量, 50);  // under half an hour of running the meter stays
}

TEST_F(ReStartTest, ANormalResetToAHigherStartBringsTheWholeParty) {
    d.YabouLv[0] = 16;
    d.BossMaxLv = 300;
    d.BossLv = 200;
    r.ShowReStartMenu();
    // Checked with ASSERT because the choice below is an index into this list.
    ASSERT_EQ(r.BossStartLvOptions, (std::vector<int64_t>{1, 51, 101}));
    // Index 2 is the third option, level 101.
    r.SetBossStartLv(2);
    r.DoReStart();
    Frames(3);
    EXPECT_EQ(d.BossLv, 101);
    EXPECT_EQ(d.BossStartLv, 101);
    EXPECT_EQ(d.HeroLv[8], 1);
    // The party ends at hero 8; hero 9 is not started.
    EXPECT_EQ(d.HeroLv[9], 0);
    for (const size_t s : {18, 24, 33, 39, 46, 50}) EXPECT_EQ(d.SkillLv0[s], 1) << s;
    for (int area = 1; area <= 8; ++area) EXPECT_TRUE(g.war.screen.heroVisible[static_cast<size_t>(area)]) << area;
    EXPECT_EQ(d.BossHP, g.war.Boss.MHP);
    EXPECT_EQ(g.war.Boss.Lv, 101);
}

// Hard's preset: the skill levels of its table, the six heroes' skills at 1, everything else 0.
TEST_F(ReStartTest, AHardResetSetsThePresetSkillsAndAppliesTheSavedTeam) {
    d.GameStage = 20;
    d.BossLv = 501;
    d.BossMaxLv = 501;
    d.YabouLv[0] = 30;
    // Heroes 9 to 16 in places 1 to 8, none of them in the starting party, so finding them in
    // HeroSet later shows that the team was applied.
    d.Team[1] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 0};
    d.AutoTeam[0] = 1;
    r.ShowReStartMenu();
    r.SetNextHardSet(1);
    r.DoReStart();
    Frames(3);
    // The checks below only make sense on Hard, so the test stops here if the difficulty didn't
    // change.
    ASSERT_EQ(d.Hard, 1);
    EXPECT_EQ(d.BossLv, 1);
    // Expected level by skill id. The lists and ranges below name each id from 0 to 122 exactly
    // once, so their order doesn't matter; keep it that way when moving an id between levels.
    std::map<int, int> want;
    const auto range = [&](int from, int to, int level) {
        for (int id = from; id <= to; ++id) want[id] = level;
    };
    for (int id : {56, 60, 63, 68, 72, 78, 84, 89, 107}) want[id] = 1;
    range(0, 4, 10);
    for (int id : {6, 26, 31, 36, 54, 55, 74, 79, 88, 91, 109, 121, 122}) want[id] = 10;
    for (int id : {7, 49, 53, 59, 66}) want[id] = 20;
    for (int id : {5, 25, 32, 34, 35, 37, 38, 47, 48, 51, 52, 57, 58, 61, 62, 64, 65, 67, 73, 90, 108}) want[id] = 100;
    range(8, 17, 100);
    range(19, 23, 100);
    range(27, 30, 100);
    range(40, 45, 100);
    range(69, 71, 100);
    range(75, 77, 100);
    range(80, 83, 100);
    range(85, 87, 100);
    range(92, 106, 100);
    range(110, 120, 100);
    // The same six skills that a Normal reset to level 101 sets to 1.
    for (int id : {18, 24, 33, 39, 46, 50}) want[id] = 1;
    // An id missing from the map is expected at 0. Asking count first keeps the lookup from adding
    // entries.
    for (int id = 0; id <= UI::SkillMax; ++id) EXPECT_EQ(g.ui.SkillLv(id), want.count(id) ? want[id] : 0) << "skill " << id;
    // Hard starts heroes 4 to 24 at level 1, where a Normal reset to level 101 stops at hero 8.
    for (size_t h = 4; h <= 24; ++h) EXPECT_EQ(d.HeroLv[h], 1) << h;
    EXPECT_EQ(d.HeroLv[25], 0);
    // The milestone-150 team stands in the party.
    EXPECT_EQ(d.HeroSet[1], 9);
    EXPECT_EQ(d.HeroSet[8], 16);
}

// One row of the box test: the level of the upgrade going in, and how the boxes of the skipped
// levels should be split.
struct BoxCase {
    int32_t treasure2;  // 宝藏II
    int32_t regular;    // regular boxes opened for the skipped levels
    int32_t type2;      // boxes of type 2 kept for the player
};

class SkippedLevelBoxes : public ReStartTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(SkippedLevelBoxes, AreOpenedForAStartAt101) {
    d.YabouLv[0] = 16;
    d.YabouLv[21] = GetParam().treasure2;
    d.BossMaxLv = 300;
    d.BossLv = 200;
    // Only the difference is checked, so boxes already counted in the record don't matter.
    const int32_t openedBefore = d.TreasureAll[0];
    r.ShowReStartMenu();
    r.SetBossStartLv(2);
    r.DoReStart();
    Frames(3);
    EXPECT_EQ(d.TreasureAll[0] - openedBefore, GetParam().regular);
    // Regular boxes are opened during the reset, so none is left waiting.
    EXPECT_EQ(d.TreasureHave[0], 0);
    EXPECT_EQ(d.TreasureHave[2], GetParam().type2);
    int32_t owned = 0;
    // The list maps a treasure id to how many are owned, so the counts are added up rather than
    // the entries.
    for (const auto& [id, count] : d.TreasureList) owned += count;
    EXPECT_EQ(owned, GetParam().regular);  // each box gave its first offer
    EXPECT_FALSE(g.treasure.summary.visible);
}

// Starting at 101 skips 100 levels, and the two kinds of box add up to 100 in both rows: 100 + 0
// and 99 + 1.
INSTANTIATE_TEST_SUITE_P(Table, SkippedLevelBoxes, ::testing::Values(BoxCase{1, 100, 0}, BoxCase{2, 99, 1}));

}  // namespace
}  // namespace tq
