#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "battle_fixture.h"
#include "combat/battle_routines.h"

namespace tq {
namespace {

using BattleTurn = testing::BattleTest;

TEST_F(BattleTurn, TheBossAttacksEveryThirdTickAndTheHeroesEverySecond) {
    war.Boss.Speed = 3;
    std::vector<int> bossTurns, playerTurns;
    for (int tick = 1; tick <= 9; ++tick) {
        war.OneTurn();
        bossTurns.push_back(war.BossTurn);
        playerTurns.push_back(war.PlayerTurn);
    }
    EXPECT_EQ(bossTurns, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(playerTurns, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1}));
    // Three attacks in nine ticks; the boss attacks when BossTurn wraps to 0.
    EXPECT_EQ(war.Boss.UseTurn, 4);
    EXPECT_EQ(war.AllTurn, 9);

    // Summon active 3 slows the boss by one tick.
    war.BossTurn = 0;
    // High enough to stay active through all eight ticks, so the longer cycle of four holds for
    // both rounds of it.
    war.ActiveSummonSk[3] = 99;
    bossTurns.clear();
    for (int tick = 1; tick <= 8; ++tick) {
        war.OneTurn();
        bossTurns.push_back(war.BossTurn);
    }
    EXPECT_EQ(bossTurns, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(BattleTurn, NothingMovesWhileTheTutorialIsShownOrTheBossIsDown) {
    // An open tutorial stops the turn before AllTurn is counted, just as a boss at 0 HP does.
    g.help.GetTeach("x");
    war.OneTurn();
    EXPECT_EQ(war.AllTurn, 0);
    g.help.CloseTeach();
    d.BossHP = 0;
    war.OneTurn();
    EXPECT_EQ(war.AllTurn, 0);
}

struct RegenCase {
    int64_t level;
    int32_t hard;
    bool summon3;
    double share;  // of MHP regenerated when the attack starts
};

TEST_F(BattleTurn, TheBossRegeneratesAboveLevel100AndOnHard) {
    const RegenCase cases[] = {{100, 0, false, 0}, {101, 0, false, 0.003}, {5, 1, false, 0.003}, {150, 0, true, 0.004}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        d.BossLv = c.level;
        d.Hard = c.hard;
        war.Boss.Speed = 3;
        war.Boss.MHP = 1e6;
        d.BossHP = 5e5;
        // One tick short of the attack. With summon active 3 the attack comes a tick later, so the
        // count starts at 3.
        war.BossTurn = 2 + (c.summon3 ? 1 : 0);
        // This tick brings it to 1, not to the heroes' attack, so regeneration alone moves the
        // boss's HP.
        war.PlayerTurn = 0;
        war.ActiveSummonSk[3] = c.summon3 ? 99 : 0;
        war.OneTurn();
        EXPECT_EQ(war.BossTurn, 0);
        EXPECT_DOUBLE_EQ(d.BossHP, 5e5 + 1e6 * c.share);
    }
}

TEST_F(BattleTurn, AHealerHealsOnlyAHeroBelowEightyPercent) {
    d.HeroSet[1] = 7;  // 白魔法师
    d.HeroLv[7] = 1;
    d.HeroLv[6] = d.HeroLv[8] = 1;  // the heroes of areas 2 and 3
    Hero& healer = Fighter(1);
    Fighter(2);
    Fighter(3);
    // Of 1000 HP, 800 is exactly 80 percent and does not call for a heal; 799 does.
    for (const auto& [hp, heals] : {std::pair{800.0, false}, std::pair{799.0, true}}) {
        war.Hero[2].HP = hp;
        war.ShowHP(2);
        healer.High = 0;
        war.HeroAtk(1);
        // High rises when the healer attacks instead and stays at 0 when it heals.
        EXPECT_EQ(healer.High, heals ? 0 : 1) << hp;
        EXPECT_EQ(war.Hero[2].HP > hp, heals) << hp;  // every heal lands at once
    }
}

TEST_F(BattleTurn, AFearedHeroLosesItsWholeAction) {
    d.BossLv = 301;
    war.Boss.Fear = 100;
    Hero& h = Fighter(1);
    // Fear and pursuit are both at 100, so neither outcome is left to chance.
    h.AddAt = 100;
    const double hp = d.BossHP;
    war.HeroAtk(1);
    EXPECT_EQ(h.High, 0);
    EXPECT_EQ(d.BossHP, hp);  // not even the pursuit struck
}

TEST_F(BattleTurn, ABossOfRangeFiveHitsTwoLivingHeroesOnceEach) {
    // Empties the line-up so that two living targets face a range of five; the three spare hits
    // must not fall on them again, hence 990 and not less.
    for (int area = 1; area <= 8; ++area) war.Hero[static_cast<size_t>(area)].HP = 0;
    Fighter(1);
    Fighter(5);
    war.Boss.Range = 5;
    war.Boss.ATK = 10;
    g.engine.Start(BossAttackRoutine(war), *war.nodes.Boss);
    Frames(40);  // the lunge there and back
    EXPECT_DOUBLE_EQ(war.Hero[1].HP, 990);
    EXPECT_DOUBLE_EQ(war.Hero[5].HP, 990);
}

TEST_F(BattleTurn, AFrontRowTargetIsNeverGuarded) {
    d.SkillLv0[79] = 100;  // 守护 always guards when it may
    g.main.骑士位置 = 5;
    for (int area = 1; area <= 8; ++area) war.Hero[static_cast<size_t>(area)].HP = 0;
    Fighter(1).Position = 1;  // the front row
    Fighter(5).Position = 2;
    war.Boss.Range = 1;
    // Ten hits of 10 take the front hero from 1000 to 900; each attack gets 40 frames to finish
    // before the next.
    for (int attack = 0; attack < 10; ++attack) {
        g.engine.Start(BossAttackRoutine(war), *war.nodes.Boss);
        Frames(40);
    }
    // Every hit went to the front hero; the knight stood by.
    EXPECT_DOUBLE_EQ(war.Hero[1].HP, 900);
    EXPECT_DOUBLE_EQ(war.Hero[5].HP, 1000);
}

TEST_F(BattleTurn, AFallenHeroWalksBackOnItsThirdFallenTurnAndStandsAtFullHp) {
    Hero& h = Fighter(2);
    h.HP = 0;
    h.Relive = 3;
    war.HeroAtk(2);
    war.HeroAtk(2);
    EXPECT_FALSE(h.isReviving);
    war.HeroAtk(2);
    EXPECT_TRUE(h.isReviving);
    // The bar is already full while HP is still 0; HP is restored when the walk ends.
    EXPECT_EQ(war.screen.HeroHPSlider[2], 1);
    // 119 frames are 1.98 s, just short of the two seconds; two more pass them.
    Frames(119);  // the walk takes two seconds
    EXPECT_DOUBLE_EQ(h.HP, 0);
    Frames(2);
    EXPECT_FALSE(h.isReviving);
    EXPECT_DOUBLE_EQ(h.HP, h.MHP);
    EXPECT_EQ(war.nodes.HeroObject[2]->position, (Vec2{0, 0}));
}

TEST_F(BattleTurn, AStrikeLandsAfterTheHesitationDashAndFlightUnlessTheHeroIsHit) {
    Fighter(1, 100);
    const double hp = d.BossHP;
    g.engine.Start(HeroAtkRoutine(war, 1, 0), *war.nodes.HeroArea[1]);
    Frames(30);
    EXPECT_EQ(d.BossHP, hp);  // still flying
    Frames(80);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 100);

    // A shake begun during the hesitation ends the routine without a strike.
    int landed = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Cleared before each attempt, so a hit left from the last one cannot be what stops the
        // strike.
        war.Hero[1].IsHit = false;
        const double before = d.BossHP;
        g.engine.Start(HeroAtkRoutine(war, 1, 0), *war.nodes.HeroArea[1]);
        // Shaken after the start but before any frame runs, while the routine is still hesitating.
        war.Hero[1].Shake(2, 0.5);
        Frames(120);
        landed += d.BossHP < before;
    }
    EXPECT_EQ(landed, 0);
}

TEST_F(BattleTurn, AHeroThatFallsDuringItsAttackStillStrikes) {
    // A fall sets neither IsHit nor isReviving: in whichever phase it comes, the strike lands.
    const auto bullets = [this] {
        int n = 0;
        for (const engine::Node* c : war.nodes.WarArea->Children()) n += c->name == "Bullet";
        return n;
    };
    const struct {
        const char* phase;
        std::function<bool()> reached;  // frames run until it holds
    } cases[] = {
        {"hesitation", [] { return true; }},
        {"dash", [this] { return war.nodes.HeroObject[1]->position.x < 0; }},
        {"flight", [&bullets] { return bullets() > 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Hero& h = Fighter(1, 100);
        war.nodes.HeroObject[1]->position = {0, 0};
        const double before = d.BossHP;
        g.engine.Start(HeroAtkRoutine(war, 1, 0), *war.nodes.HeroArea[1]);
        for (int frame = 0; frame < 60 && !c.reached(); ++frame) Frames(1);
        ASSERT_TRUE(c.reached());
        ASSERT_EQ(d.BossHP, before);
        war.GetDmg(1e6, 1);
        ASSERT_LE(h.HP, 0);
        EXPECT_TRUE(h.IsKnockback);
        // The hero flies straight to the knock-back point: the attack never puts it back at its
        // anchor meanwhile.
        const Vec2 point = war.nodes.KnockbackPoint->position;
        const auto distance = [&] {
            const Vec2 at = war.nodes.HeroObject[1]->position;
            return std::hypot(point.x - at.x, point.y - at.y);
        };
        float last = distance();
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            EXPECT_LE(distance(), last + 1e-3f) << "frame " << frame;
            last = distance();
        }
        EXPECT_DOUBLE_EQ(d.BossHP, before - 100);
        EXPECT_EQ(bullets(), 0);
        // The fall's flight was not interrupted: the hero lies at the knock-back point.
        EXPECT_EQ(war.nodes.HeroObject[1]->position, war.nodes.KnockbackPoint->position);
    }
}

}  // namespace
}  // namespace tq
