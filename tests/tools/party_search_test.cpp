#include "party_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "party/hero_data.h"
#include "session/session.h"
#include "stats/jobs.h"
#include "support/test_platform.h"

namespace tq::sim {
namespace {

// A new game a few seconds in: heroes 1 to 3 unlocked, the other starting areas name heroes not
// unlocked yet.
struct NewGame {
    NewGame() : session(env.platform, env.clock, 7, Options()) {
        session.game().main.NewGame();
        session.Apply(cmd::CloseTeach{});
        session.Run({}, 5);
    }
    static session::Session::Options Options() {
        session::Session::Options o;
        o.autoSavesToDisk = false;
        o.closeTutorials = true;
        return o;
    }
    testing::TestPlatform env;
    session::Session session;
};

Party PartyOf(const GameData& d) {
    Party p{};
    for (size_t a = 1; a <= 8; ++a) p[a] = d.HeroSet[a];
    return p;
}

// What the editor accepts: each hero in one area at most, in a row its class fits.
void ExpectAnEditorParty(const GameData& d, const Party& party) {
    for (int32_t a = 1; a <= 8; ++a) {
        const int32_t hero = party[static_cast<size_t>(a)];
        if (hero == 0) continue;
        EXPECT_EQ(std::count(party.begin() + 1, party.begin() + 9, hero), 1) << "hero " << hero;
        EXPECT_TRUE(HeroData::Fits(种族值(d, hero).position, HeroData::RowOf(d.Formation, a)))
            << "hero " << hero << " in area " << a;
    }
}

// A stronger bench hero takes an area its class fits; every hero stays in one area at most; the
// live record is only read. With no one on the bench the party stays as it is.
TEST(PartySearchTest, ABenchHeroJoinsWhereItsClassFitsAndTheLiveRecordStays) {
    NewGame fixture;
    Game& g = fixture.session.game();
    EXPECT_EQ(BetterParty(g), PartyOf(g.gameData));

    ASSERT_EQ(g.heroData.AreaOf(9), 0);
    g.gameData.HeroLv[9] = 50;
    const GameData before = g.gameData;
    const Party party = BetterParty(g);
    EXPECT_EQ(g.gameData.HeroSet, before.HeroSet);
    EXPECT_EQ(g.gameData.HeroLv, before.HeroLv);

    const auto area = std::find(party.begin() + 1, party.begin() + 9, 9);
    ASSERT_NE(area, party.begin() + 9) << "hero 9 left on the bench";
    ExpectAnEditorParty(g.gameData, party);
    // The heroes already fighting keep their places.
    for (int32_t id = 1; id <= 3; ++id) {
        const auto was = std::find(before.HeroSet.begin() + 1, before.HeroSet.begin() + 9, id) - before.HeroSet.begin();
        EXPECT_EQ(party[static_cast<size_t>(was)], id) << "hero " << id;
    }
}

// An empty area whose row the bench hero's class does not fit stays empty, although any fighter
// there would add damage: the editor would not take the hero there.
TEST(PartySearchTest, AnAreaOfAnotherRowStaysEmpty) {
    NewGame fixture;
    Game& g = fixture.session.game();
    GameData& d = g.gameData;
    const int32_t hero = 9;
    const int32_t position = 种族值(d, hero).position;
    int32_t empty = 0;
    for (int32_t a = 1; a <= 8 && empty == 0; ++a)
        if (!HeroData::Fits(position, HeroData::RowOf(d.Formation, a))) empty = a;
    ASSERT_NE(empty, 0);
    // Every starting hero fights but the one of that area, who is locked again.
    for (int32_t id = 1; id <= 8; ++id) d.HeroLv[static_cast<size_t>(id)] = 50;
    d.HeroLv[static_cast<size_t>(d.HeroSet[static_cast<size_t>(empty)])] = 0;
    d.HeroSet[static_cast<size_t>(empty)] = 0;
    d.HeroLv[hero] = 50;

    const Party party = BetterParty(g);
    EXPECT_EQ(party[static_cast<size_t>(empty)], 0);
    ExpectAnEditorParty(d, party);
}

}  // namespace
}  // namespace tq::sim
