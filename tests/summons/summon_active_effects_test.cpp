// What each summon active does to the battle: fired from the summon page's press (paying its
// Aether and running for its ticks), each changes one figure of a short fight set up by hand.
// The table names the figure and gives it without and with the active.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/summon_actives.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// A new game in battle: a boss that neither falls nor dodges, and one plain hero in area 1.
struct Fight {
    testing::TestGame t;
    Game& g = *t.game;
    War& war = g.war;
    GameData& d = g.gameData;

    Fight() {
        g.main.NewGame();
        g.help.CloseTeach();
        war.Boss.MHP = d.BossHP = 1e12;
        war.Boss.DEF = 0;
        war.Boss.ATK = 10;
        war.Boss.Hit = 1;
        war.Boss.Death = war.Boss.Fear = 0;
        war.Boss.Speed = 3;
        war.Boss.IMG = 1;
        Hero& h = war.Hero[1];
        h.ATK = 100;
        h.HP = h.MHP = 1e9;
        h.Critical = 0;
        h.CriticalDMG = 100;
        h.Evasion = h.AddAt = 0;
        h.DEF = 0;
        h.CounterBuff = h.Heat = h.Illusion = 0;
        h.CounterX = 50;
        h.High = 0;
        g.main.HitDown = g.main.HitDown3 = 0;
    }
    Hero& hero() { return war.Hero[1]; }

    // One strike of the hero on the boss.
    double Strike() {
        const double before = d.BossHP;
        war.HeroDmg(1);
        return before - d.BossHP;
    }
    // The weakest of 40 strikes of a hero with an 80% critical chance.
    double WeakestOfCriticalStrikes() {
        hero().Critical = 80;
        double weakest = 1e300;
        for (int i = 0; i < 40; ++i) weakest = std::min(weakest, Strike());
        return weakest;
    }
    // What a hit of 100 takes off the hero.
    double HitTaken() {
        const double before = hero().HP;
        war.GetDmg(100, 1);
        return before - hero().HP;
    }
    // Of 200 hits of the boss, how many land.
    double HitsLanded() {
        int landed = 0;
        for (int i = 0; i < 200; ++i) {
            const double before = hero().HP;
            war.GetDmg(10, 1);
            landed += hero().HP < before;
        }
        return landed;
    }
    // Of 200 actions of the hero, how many bring a second pursuit (a strike before its own).
    double SecondPursuits() {
        int extra = 0;
        for (int i = 0; i < 200; ++i) {
            const double before = d.BossHP;
            war.HeroAtk(1);
            extra += d.BossHP < before;
        }
        return extra;
    }
    // Of 20 falls with 信春哥 at 60, how many end standing again at once.
    double RevivedInPlace() {
        d.YabouLv[11] = 60;
        int revived = 0;
        for (int i = 0; i < 20; ++i) {
            hero().HP = 10;
            war.GetDmg(1e6, 1);
            revived += hero().HP == hero().MHP;
        }
        return revived;
    }
    // The boss's attacks in 12 ticks of its speed 3.
    double BossAttacks() {
        int attacks = 0;
        war.BossTurn = 0;
        for (int i = 0; i < 12; ++i) {
            war.OneTurn();
            attacks += war.BossTurn == 0;
        }
        return attacks;
    }
    // The Exp that 1000 damage pays.
    double ExpOfDamage() {
        const double before = d.Exp;
        war.GetExpFromDmg(1000);
        return d.Exp - before;
    }
    // The HP of a hero that was down to 10 when the active was fired.
    double WoundedHeroHP() { return hero().HP; }
};

struct EffectCase {
    int act;
    const char* figure;
    std::function<void(Fight&)> before;  // set up before the press
    std::function<double(Fight&)> measure;
    double withoutLow, withoutHigh;  // a range for a figure of chance, the same twice for an exact one
    double withLow, withHigh;
};

// An exact figure, or one within a range.
void ExpectIn(double value, double low, double high) {
    if (low == high) {
        EXPECT_DOUBLE_EQ(value, low);
    } else {
        EXPECT_GE(value, low);
        EXPECT_LE(value, high);
    }
}

void Wound(Fight& f) { f.hero().HP = 10; }
void Nothing(Fight&) {}

TEST(SummonActiveEffects, EachActiveChangesItsFigureOfTheFight) {
    const EffectCase cases[] = {
        {2, "strike (multiplier A + 1)", Nothing, &Fight::Strike, 100, 100, 200, 200},
        {3, "strike (multiplier B at least 1.3)", Nothing, &Fight::Strike, 100, 100, 130, 130},
        {3, "boss attacks in 12 ticks (interval + 1)", Nothing, &Fight::BossAttacks, 4, 4, 3, 3},
        {4, "boss hits landed of 200 (hit chance x 0.7)", Nothing, &Fight::HitsLanded, 200, 200, 115, 160},
        {5, "second pursuits in 200 actions (+30%)", Nothing, &Fight::SecondPursuits, 0, 0, 35, 90},
        {6, "HP of a wounded hero (full heal on use)", Wound, &Fight::WoundedHeroHP, 10, 10, 1e9, 1e9},
        {6, "revived in place of 20 falls (+40%)", Nothing, &Fight::RevivedInPlace, 5, 19, 20, 20},
        {7, "hit taken (damage x 0.7)", Nothing, &Fight::HitTaken, 100, 100, 70, 70},
        {8, "weakest of 40 strikes at 80% critical (+20% chance, +100% bonus)", Nothing,
         &Fight::WeakestOfCriticalStrikes, 100, 100, 300, 300},
        {9, "strike (a counter stack on use, counter x 1.5)", Nothing, &Fight::Strike, 100, 100, 175, 175},
        {10, "strike (a hot-blood stack on use, multiplier A + 0.5)", Nothing, &Fight::Strike, 100, 100, 300, 300},
        {11, "strike (as 3)", Nothing, &Fight::Strike, 100, 100, 130, 130},
        {11, "boss attacks in 12 ticks (as 3)", Nothing, &Fight::BossAttacks, 4, 4, 3, 3},
        {12, "HP of a wounded hero (full heal on use)", Wound, &Fight::WoundedHeroHP, 10, 10, 1e9, 1e9},
        {12, "Exp of 1000 damage (Exp multiplier + 2)", Nothing, &Fight::ExpOfDamage, 400, 400, 1200, 1200},
        {13, "strike (multiplier B + 0.2)", Nothing, &Fight::Strike, 100, 100, 120, 120},
        {14, "hit taken (divided by 1.2)", Nothing, &Fight::HitTaken, 100, 100, 83.33, 83.34},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.act << ": " << c.figure);
        const SummonActive& active = kSummonActives[static_cast<size_t>(c.act)];
        {
            Fight f;
            c.before(f);
            ExpectIn(c.measure(f), c.withoutLow, c.withoutHigh);
        }
        Fight f;
        constexpr int32_t kLevel = 5;
        f.d.SummonLv[static_cast<size_t>(active.summon)] = kLevel;
        f.d.Aether = 1000;
        c.before(f);
        f.war.UseSummonSkill(c.act);
        EXPECT_DOUBLE_EQ(f.d.Aether, 1000 - f.g.summon.SummonAetherCost(c.act));
        EXPECT_EQ(f.war.ActiveSummonSk[static_cast<size_t>(c.act)], SummonActiveRunTicks(active, kLevel));
        ExpectIn(c.measure(f), c.withLow, c.withHigh);
    }
}

TEST(SummonActiveEffects, RunTimesGrowWithTheSummonLevelUpToTheirCaps) {
    struct Case {
        int act, level, ticks;
    };
    const Case cases[] = {{2, 0, 30}, {2, 50, 180}, {3, 20, 130}, {4, 35, 120}, {7, 10, 60},
                          {11, 30, 180}, {13, 30, 120}, {14, 20, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        Fight f;
        f.d.SummonLv[static_cast<size_t>(kSummonActives[static_cast<size_t>(c.act)].summon)] = c.level;
        f.d.Aether = 1000;
        f.war.ActiveSummonSk[static_cast<size_t>(c.act)] = 7;  // adds to what is left
        f.war.UseSummonSkill(c.act);
        EXPECT_EQ(f.war.ActiveSummonSk[static_cast<size_t>(c.act)], 7 + c.ticks);
    }
}

}  // namespace
}  // namespace tq
