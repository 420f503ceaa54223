// A hero's strike on the boss: ATK raised by a critical hit, counter and hot-blood stacks, two
// multipliers and a late-fight bonus, less the boss's defence.
#include <algorithm>
#include <string>

#include "combat/war.h"
#include "engine/engine.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

// The turns-survived bonus of multiplier A.
double SurvivalBonus(const War& war, const Hero& h) {
    const GameData& d = war.gameData;
    const int32_t v = SkillLv(war.gameData, 36);  // 高昂
    // Nothing is earned up to High 5. At 6 the factor counts once, at 8 three times.
    if (v < 1 || h.High < 6) return 0;
    double f = 0.01 * v;
    if (h.BaseJob == 8 || h.ID == 9) f += 0.01 * SkillLv(war.gameData, 54);  // 气合
    if (h.ID == 40 || h.ID == 24 || h.ID == 8) {
        const int32_t own = d.HeroSkill[static_cast<size_t>(h.ID)][6];
        if (own >= 1) f += 0.01 * own;
    }
    // With f at 0.1 and High at 8 this gives 0.3, unless HighMax is lower.
    double bonus = std::min(f * (h.High - 5), h.HighMax);
    // Applied after the cap, so the bonus can pass HighMax: RoadLv[17] at 10 turns 0.5 into 0.6.
    if (d.Hard >= 1) bonus *= 1 + 0.02 * d.RoadLv[17];  // 号咆
    return bonus;
}

}  // namespace

// Critical, counter and heat each raise what the step before left in a; then A and B multiply it
// and the defence comes off last. A beaten boss ends the call before any stack is spent or random
// number drawn.
void War::HeroDmg(int32_t ID) {
    GameData& d = gameData;
    if (d.BossHP <= 0) return;
    const MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    ::tq::Hero& h = Hero[static_cast<size_t>(ID)];
    double a = h.ATK;

    bool critical = false;
    if (h.Critical > 0 || ActiveRuns(4)) {
        int32_t c = h.Critical - Boss.CriticalDEF + (ActiveRuns(4) ? 50 : 0) + (SummonRuns(8) ? 20 : 0) +
                    (SummonRuns(10) ? 10 : 0);
        c = std::max(c, 0);
        int32_t n = c / 100;
        // Each full 100 is a sure critical and the remainder a chance: 250 gives two, and a third
        // on a roll up to 50. Exact multiples draw no random number.
        if (c % 100 != 0 && rand.Range(1, 101) <= c % 100) ++n;
        if (d.UrsaMajorLv[8] == 0) n = std::min(n, 1);  // 星武天津四 allows more than one
        if (n >= 1) {
            double b = static_cast<double>(n) * static_cast<double>(h.CriticalDMG) - Boss.CriticalDMGDown;
            if (ActiveRuns(4)) {
                b += 20.0 * SkillLv(gameData, 4);
                if (SkillLv(gameData, 65) > 0 && main.存在乐理) b += 10.0 * SkillLv(gameData, 65);
            }
            if (SummonRuns(8)) b += d.UrsaMajorLv[8] >= 9 ? 150 : 100;
            // b is an added percentage, so a critical at least doubles a. Two criticals at
            // CriticalDMG 150, less 30, give 270 and raise a to 3.7 times.
            b = std::max(b, 100.0);
            a += a * b / 100;
            critical = true;
        }
    }
    // k keeps the count, because 消耗反击 clears CounterBuff before the damage is worked out. Two
    // stacks with x at 50 double a.
    if (const int32_t k = h.CounterBuff; k >= 1) {
        double x = h.CounterX;
        if (SummonRuns(9)) x *= d.ZodiacLv[8] >= 8 ? 1.75 : 1.5;
        消耗反击(ID);
        文字动画(ID, 3, 3, k == 1 ? std::string("反击") : "反击x" + std::to_string(k));
        a += a * x * k / 100;
    }
    if (const int32_t k = h.Heat; k >= 1) {
        const double per = d.UrsaMajorLv[14] >= 10 ? static_cast<double>(1.1f) : 1.0;
        a += a * k * per;
        消耗热血(ID);
        文字动画(ID, 3, 3, k == 1 ? std::string("热血") : "热血x" + std::to_string(k));
    }

    // Bonuses within A add up instead of multiplying: skill level 5 gives 2, and SummonRuns(2)
    // makes it 3.
    double A = ActiveRuns(1) && SkillLv(gameData, 1) > 0 ? 1 + 0.2 * SkillLv(gameData, 1) : 1;
    if (SummonRuns(2)) A += 1;
    if (SummonRuns(10)) A += 0.5;
    A += SurvivalBonus(*this, h);
    double B = SummonRuns(3) || SummonRuns(11) ? 1.3 : 1;
    if (SummonRuns(13)) B += 0.2;
    B += 0.01 * d.BossBurn;
    double dmg = a * A * B;

    if (d.YabouLv[25] >= 1 && d.DieTimes >= 9)  // 超越之力 from the ninth fall on
        dmg += dmg * (d.YabouLv[25] + treasure.ItemLv(28)) * 0.01;
    const double defence = main.DEFDB > 0 ? std::max(Boss.DEF - main.DEFDB, 0.0) : Boss.DEF;
    // A strike weaker than the defence ends at 0 and is still shown and recorded.
    if (defence > 0) dmg = std::max(dmg - defence, 0.0);

    GetDmg(dmg, 0);
    ShowDamageTxt(dmg, 0, critical ? 1 : 0, "");
    const bool boosted = ActiveRuns(2) || ActiveRuns(4) || (ActiveRuns(1) && SkillLv(gameData, 1) > 0);
    damageHistory.emplace_back(ID, dmg, AllTurn, boosted);
}

}  // namespace tq
