#include <gtest/gtest.h>

#include "session/session.h"
#include "stats_probe.h"
#include "support/test_platform.h"

namespace tq::sim {
namespace {

// The look-ahead measures a change on its copy of the record through the game's own stat
// computation, and leaves the live game as it was.
TEST(StatsProbeTest, ALevelOnTheCopyRaisesTheMeasuredOutputAndTheLiveGameStaysAsItWas) {
    testing::TestPlatform env;
    session::Session::Options options;
    options.autoSavesToDisk = false;
    options.closeTutorials = true;
    session::Session session{env.platform, env.clock, 7, options};
    session.game().main.NewGame();
    session.Apply(cmd::CloseTeach{});
    session.Run({}, 5);
    const Game& g = session.game();
    const GameData before = g.gameData;
    const double liveAtk = g.war.Hero[1].ATK;

    StatsProbe probe(g);
    const PartyOutput base = probe.Measure([](GameData&) {});
    EXPECT_GT(base.damage, 0);
    EXPECT_GT(base.exp, 0);
    EXPECT_EQ(Gain(base, probe.Measure([](GameData&) {})), 0);
    // A hero of the party ten levels up hits harder; a bench hero's levels change nothing.
    const int32_t fighter = g.gameData.HeroSet[1];
    const PartyOutput stronger = probe.Measure([fighter](GameData& d) { d.HeroLv[static_cast<size_t>(fighter)] += 10; });
    EXPECT_GT(stronger.damage, base.damage);
    EXPECT_GT(Gain(base, stronger), 0);
    ASSERT_EQ(g.heroData.AreaOf(9), 0);
    EXPECT_EQ(Gain(base, probe.Measure([](GameData& d) { d.HeroLv[9] = 50; })), 0);

    EXPECT_EQ(g.gameData.HeroLv, before.HeroLv);
    EXPECT_EQ(g.war.Hero[1].ATK, liveAtk);
}

}  // namespace
}  // namespace tq::sim
