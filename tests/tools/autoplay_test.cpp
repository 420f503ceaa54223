#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "autoplay.h"
#include "balance_report.h"
#include "session/session.h"
#include "support/test_platform.h"

namespace tq::sim {
namespace {

// A new game past its opening tutorial, driven headless as the runner's --autoplay does.
struct AutoplayRun {
    explicit AutoplayRun(double resetAfterStall = 0) : player(resetAfterStall) { Begin(); }
    testing::TestPlatform env;
    session::Session session{env.platform, env.clock, 7, Options()};
    Autoplay player;

    static session::Session::Options Options() {
        session::Session::Options o;
        o.autoSavesToDisk = false;
        o.closeTutorials = true;
        return o;
    }
    void Begin() {
        game().main.NewGame();
        session.Apply(cmd::CloseTeach{});
    }
    Game& game() { return session.game(); }
    GameData& data() { return game().gameData; }
    void Play(double seconds) { session.Run({}, session.Seconds() + seconds, {&player}); }
    bool Refused() const {
        for (const auto& line : env.log.lines)
            if (line.message.starts_with("拒绝命令")) return true;
        return false;
    }
};

int64_t HeroLevels(const GameData& d) { return std::accumulate(d.HeroLv.begin(), d.HeroLv.end(), int64_t{0}); }

TEST(AutoplayTest, AMinuteFromANewGameTapsAndBuysWithCommandsTheScreensAllow) {
    AutoplayRun run;
    run.Play(60);
    EXPECT_FALSE(run.Refused());
    // Five taps a second while a boss stands; a beaten boss's death shake and a tutorial's
    // second of reading take a few.
    EXPECT_LE(run.player.Taps(), 300);
    EXPECT_GE(run.player.Taps(), 250);
    EXPECT_GT(run.player.Purchases(), 0);
    EXPECT_GT(HeroLevels(run.data()), 3);
}

TEST(AutoplayTest, TheCheapestLevelWinsAndEqualHeroesGoToTheLowerId) {
    AutoplayRun run;
    Game& g = run.game();
    std::set<int32_t> everySkill;
    for (int32_t id = 0; id <= UI::SkillMax; ++id) everySkill.insert(id);
    // Heroes 1 to 3 start at level 1 and cost the same; the first skill of the list costs less.
    const double price = g.heroData.HeroLvUpCost(1);
    ASSERT_EQ(price, g.heroData.HeroLvUpCost(3));
    run.data().Exp = price;
    EXPECT_EQ(CheapestPurchase(g, everySkill), (Purchase{Purchase::Kind::Hero, 1, price}));
    const auto cheaper = CheapestPurchase(g);
    ASSERT_TRUE(cheaper);
    EXPECT_EQ(cheaper->kind, Purchase::Kind::Skill);
    EXPECT_LT(cheaper->price, price);
    run.data().Exp = cheaper->price - 0.5;
    EXPECT_FALSE(CheapestPurchase(g));
    // A bench hero does not fight: its level is never bought, however cheap.
    run.data().HeroLv[9] = 1;
    ASSERT_EQ(g.heroData.AreaOf(9), 0);
    run.data().Exp = 1e9;
    EXPECT_EQ(CheapestPurchase(g, everySkill)->id, 1);
}

TEST(AutoplayTest, TheCooldownResetFiresAfterTheFormationsItResets) {
    AutoplayRun run;
    GameData& d = run.data();
    for (size_t id = 1; id <= 5; ++id) d.SkillLv0[id] = 1;
    d.SkillLv1[48] = 1;  // skill 148 shows the cooldown reset's button
    run.Play(0.5);
    EXPECT_EQ(run.player.ActiveSkillsFired(), 5);
    for (size_t id = 1; id <= 4; ++id) {
        EXPECT_GT(run.game().war.ActiveSkill[id], 0) << id;
        EXPECT_EQ(d.ActiveSkillCD[id], 0) << id;
    }
    EXPECT_EQ(d.ActiveSkillCD[5], 43200);
}

TEST(AutoplayTest, TheAssaultHoldsTheTapsUntilItCounts) {
    AutoplayRun run;
    run.data().SkillLv0[0] = 1;
    run.Play(1);
    // The assault fired once no tap had counted for 0.2 s; four taps follow in that second.
    EXPECT_EQ(run.player.ActiveSkillsFired(), 1);
    EXPECT_EQ(run.data().ActiveSkillCD[0], 60);
    EXPECT_EQ(run.player.Taps(), 4);
    EXPECT_FALSE(run.Refused());
}

TEST(AutoplayTest, TheReportWritesAMinuteARowAndFollowsTheRun) {
    AutoplayRun run;
    std::ostringstream csv;
    BalanceReport report(csv);
    run.session.Run({}, 180, {&run.player, &report});
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "sim_seconds,play_time,round,hard,boss_level,boss_max_level,exp,hero_levels,skill_levels,"
              "damage_per_second");
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 10u) << line;
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 3u);
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k][0], std::to_string(60 * (k + 1)));
    const GameData& d = run.data();
    EXPECT_EQ(rows[2][1], std::to_string(d.PlayTime));
    EXPECT_EQ(rows[2][5], std::to_string(d.BossMaxLv));
    EXPECT_EQ(rows[2][7], std::to_string(HeroLevels(d)));
    EXPECT_GT(std::stod(rows[0][9]), 0);  // the party and the taps hurt the first bosses
}

TEST(AutoplayTest, EveryBoxHeldIsOpenedForItsRarestOffer) {
    AutoplayRun run;
    Game& g = run.game();
    run.data().TreasureHave[0] = 2;
    g.main.刷新显示();
    // The offer of the first box, which the player sees again when it opens the box itself.
    ASSERT_TRUE(run.session.Apply(cmd::OnTreasureBoxClicked{0}));
    const auto slots = g.treasure.box.slots;
    int32_t rarest = -1;
    for (size_t i = 0; i < 3; ++i)
        if (slots[i].visible && (rarest < 0 || slots[i].frame > slots[static_cast<size_t>(rarest)].frame))
            rarest = static_cast<int32_t>(i);
    ASSERT_GE(rarest, 0);
    const int32_t taken = slots[static_cast<size_t>(rarest)].treasureId;
    const int32_t before = g.treasure.ItemLv(taken);
    // Left open under the boxes' tutorial: the player closes both before opening boxes itself.

    run.Play(1);
    EXPECT_FALSE(run.Refused());
    EXPECT_EQ(run.player.BoxesOpened(), 2);
    EXPECT_EQ(run.data().TreasureHave[0], 0);
    EXPECT_GE(g.treasure.ItemLv(taken), before + 1);
    EXPECT_EQ(g.TopSurface(), InputSurface::Main);
}

// The balance of the first run, as the designers read it from --report: the simple policy
// clears level 19 (the end of the first run) in about two hours and five minutes of play. A
// change to prices, damage, Exp or the boxes that moves this far shows here.
TEST(AutoplayTest, TheFirstRunEndsWithinTwoAndAQuarterHoursOfAutoplay) {
    AutoplayRun run;
    run.Play(2.25 * 3600);
    EXPECT_FALSE(run.Refused());
    EXPECT_EQ(run.data().BossMaxLv, 20);
    EXPECT_TRUE(run.game().war.screen.通关文字);
}

// Told to reset after a stall, the player ends a second run at boss level 30 (Ambition item 0
// at level 11 offers start level 51): the highest start level is chosen, the Ambition paid is
// spent on Ambition items, and the quiz that a low presence meter puts in the reset's place
// is answered right, all through commands the screens allow.
TEST(AutoplayTest, AStalledRunIsResetAtTheHighestStartLevelAndTheAmbitionSpent) {
    AutoplayRun run(60);
    GameData& d = run.data();
    d.Round = 2;
    d.BossLv = d.BossMaxLv = 30;
    d.GameStage = 15;
    d.SkillLv0[33] = 1;
    d.YabouLv[0] = 11;
    d.TreasureAll[0] = 1;  // past the box tutorial
    run.game().main.ShowSysMenu();
    run.game().main.运行时长 = 4000;  // past half an hour of running
    run.game().main.含人量 = 0;       // the meter asks for a question before a reset
    run.Play(120);
    EXPECT_FALSE(run.Refused());
    EXPECT_EQ(run.player.Resets(), 1);
    EXPECT_EQ(d.Round, 3);
    EXPECT_EQ(d.BossStartLv, 51);
    EXPECT_GE(d.BossLv, 51);
    EXPECT_GT(run.player.AmbitionPurchases(), 0);
    EXPECT_GT(d.YabouLv[1] + d.YabouLv[2] + d.YabouLv[3], 0);
}

// Without the reset rule the same stalled run goes on.
TEST(AutoplayTest, WithoutTheResetRuleARunIsNeverReset) {
    AutoplayRun run;
    GameData& d = run.data();
    d.Round = 2;
    d.BossLv = d.BossMaxLv = 30;
    d.GameStage = 15;
    d.SkillLv0[33] = 1;
    run.Play(120);
    EXPECT_EQ(run.player.Resets(), 0);
    EXPECT_EQ(d.Round, 2);
}

}  // namespace
}  // namespace tq::sim
