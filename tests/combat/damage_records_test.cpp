/*
 * Checks the strike history in war.damageHistory and what is derived from it: pruning, the
 * averages in d.DamageRecordData, the shares per area and the panel text. The tests append records
 * by hand and set war.AllTurn to the current turn before calling a method that reads both. Saving
 * the game must also refresh the averages.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace tq {
namespace {

using DamageRecords = testing::BattleTest;

TEST_F(DamageRecords, PruningKeepsTheLast120TurnsEvery120Turns) {
    for (int turn = 1; turn <= 121; ++turn) war.damageHistory.emplace_back(1, 1.0, turn, false);
    war.AllTurn = 121;
    war.CleanupOldDamage();
    // At turn 121 only the record of turn 1 has left the window, so turns 2 to 121 remain.
    EXPECT_EQ(war.damageHistory.front().Turn, 2);
    EXPECT_EQ(war.damageHistory.size(), 120u);
}

TEST_F(DamageRecords, AveragesDivideByTheWindowAndSkipBoostedStrikes) {
    war.AllTurn = 100;
    for (int turn = 91; turn <= 100; ++turn) war.damageHistory.emplace_back(1, 60.0, turn, false);
    war.damageHistory.emplace_back(2, 1e6, 100, true);  // during a damage-raising active
    war.UpdateRecentAverageDamage();
    // Ten strikes of 60 make 600, divided by the whole window of 30, 60 or 120 turns although only
    // ten turns hold records.
    EXPECT_DOUBLE_EQ(d.DamageRecordData[0], 600.0 / 30);
    EXPECT_DOUBLE_EQ(d.DamageRecordData[1], 600.0 / 60);
    EXPECT_DOUBLE_EQ(d.DamageRecordData[2], 600.0 / 120);
    // The best only rises.
    war.damageHistory.clear();
    war.UpdateRecentAverageDamage();
    EXPECT_DOUBLE_EQ(d.DamageRecordData[0], 20);
    // The panel counts the boosted strike.
    war.damageHistory.emplace_back(2, 600.0, 100, true);
    war.damageHistory.emplace_back(1, 200.0, 100, false);
    const auto stats = war.GetRecentDamageStats();
    // The total is 600 + 200 = 800, so area 2 has 75 percent; second holds the damage itself.
    EXPECT_DOUBLE_EQ(stats.at(2).first, 75);
    EXPECT_DOUBLE_EQ(stats.at(1).second, 200);
}

TEST_F(DamageRecords, ThePanelListsTheAreasByShareUnderTheHeading) {
    war.AllTurn = 10;
    war.damageHistory.emplace_back(5, 100.0, 10, false);
    war.damageHistory.emplace_back(1, 200.0, 10, false);
    war.ShowDamageRecord();
    EXPECT_EQ(g.help.screen.popup.text,
              "近120秒伤害统计（不包括点击伤害）\n战士 66.67%  200\n盗贼 33.33%  100\n");
    war.damageHistory.clear();
    war.ShowDamageRecord();
    EXPECT_EQ(g.help.screen.popup.text, "近120秒伤害统计（不包括点击伤害）\n");
}

TEST_F(DamageRecords, TheSaveBringsTheAveragesUpToDate) {
    war.AllTurn = 30;
    war.damageHistory.emplace_back(1, 300.0, 30, false);
    ASSERT_TRUE(g.save.SaveGame());
    // SaveGame does the update itself: 300 / 30 = 10.
    EXPECT_DOUBLE_EQ(d.DamageRecordData[0], 10);
}

}  // namespace
}  // namespace tq
