// GrowSet: the party-wide values that depend on upgrade levels, treasures and the party's jobs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/rounding.h"
#include "stats/enemy_reduction_table.h"
#include "stats/main_stats.h"
#include "stats/presence_table.h"

namespace tq {

using namespace stats;

namespace {

// Levels and treasure counts read as 64-bit values: every sum and product below is then taken
// in 64 bits and cannot overflow, whatever a record holds.
class Levels64 {
public:
    // Keeps a reference: the StatLevels must outlive this object, as the two locals in GrowSet do.
    explicit Levels64(const StatLevels& levels) : levels_(levels) {}
    int64_t operator()(Lv l) const { return levels_(l); }
    int64_t Treasure(int32_t id) const { return levels_.Treasure(id); }
    const StatLevels& levels() const { return levels_; }

private:
    const StatLevels& levels_;
};

// A 64-bit figure stored in a 32-bit field, held at the field's limits.
int32_t Saturate32(int64_t v) {
    // 3,000,000,000 is stored as 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The figures GrowSet derives, one small function per step; `lv` reads levels, `f` is the
// party's pf:: bits with the difficulty.
struct Party {
    const Levels64& lv;
    // The presence bits, plus pf::Hard, which GrowSet adds when the difficulty is above 0.
    uint32_t f;
    bool has(uint32_t bit) const { return (f & bit) != 0; }
    bool hard() const { return has(pf::Hard); }
    int64_t T(int32_t id) const { return lv.Treasure(id); }
    double TV(int32_t id) const { return lv.levels().treasure().宝物效果值(id); }
};

// Step 4's multipliers, applied to the summed reductions.
void EnemyReductions(const Party& p, const PartySums& sums, double& atkdb, double& defdb) {
    // The table rows fill one sum for attack and one for defence, and the two formula sources are
    // added to the attack sum. Then g, hardF and m multiply both sums, while r raises attack
    // alone.
    const Levels64& lv = p.lv;
    const TermContext ctx{lv.levels(), p.f};
    double sum[kStatSlots] = {};
    ApplyTerms(EnemyReductionTerms(), ctx, sum);
    sum[kReduceAtk] += p.TV(7) * p.T(7);
    const int64_t z12 = lv(Z(12));
    if (z12 >= 9 && p.has(pf::预言)) sum[kReduceAtk] += 3000;

    // Counts in full from level 3: level 2 gives 0, level 3 gives 3.
    const int64_t z12From3 = z12 >= 3 ? z12 : 0;
    double m = 1 + 0.1 * (lv(S0(49)) + lv(Y(23)) + lv(S1(96)) + z12From3 + p.T(28));
    if (p.hard()) m *= 10;

    double g = 1;
    // With none of the levels above, m is 1 and the gain sources count for nothing. On hard the
    // tenfold alone passes this test.
    if (m > 1) {
        double s = sums.Value(Sum::ReductionGain);
        if (p.has(pf::黑魔)) s += 10.0 * lv(HS(5));
        if (p.has(pf::诗人)) s += 10.0 * lv(HS(11));
        if (s > 0) g = 1 + 0.05 * s;
    }

    // Gathers levels worth 0.1 each in r, or 0.2 once U(4) is at 3: a total of 20 makes that part
    // of r 3 or 5.
    double l = lv(S0(77)) + lv(Y(23)) + z12From3 + p.T(28);
    if (z12 >= 6 && p.has(pf::干扰)) l += 20;
    if (lv(Z(10)) >= 8 && p.has(pf::干扰)) l += 20;
    if (p.has(pf::时魔)) l += lv(HS(13));
    if (p.has(pf::巫师)) l += lv(HS(21));
    if (p.has(pf::猎人)) l += lv(HS(35));
    double r = 1 + l * (lv(U(4)) >= 3 ? 0.2 : 0.1) + 0.1 * sums.Value(Sum::ReductionAtk) +
               0.2 * p.T(20);
    // Lifts treasure 20 from 0.2 to 1 for each one held.
    if (lv(U(17)) >= 1) r += 0.8 * p.T(20);

    double hardF = 1;
    if (p.hard()) {
        hardF = 1 + 0.2 * lv(R(6)) + 0.2 * lv(L(18));
        // The level is both gate and amount: 1 adds nothing, 2 adds 0.4. The Z(12) and P(2) lines
        // below work the same way.
        if (lv(U(17)) >= 2) hardF += 0.2 * lv(U(17));
        if (z12 >= 8) hardF += 0.2 * z12;
        if (lv(P(2)) >= 6) hardF += 0.2 * lv(P(2));
        if (lv(P(1)) >= 10) hardF += 2;
    }
    // Rounded down once, after all the factors: a sum of 10 with r and m both 1.5 gives 22.5,
    // stored as 22. Rounding a factor earlier would change the result.
    atkdb = std::floor(g * hardF * r * m * sum[kReduceAtk]);
    defdb = std::floor(g * hardF * m * sum[kReduceDef]);
}

double HitReduction(const Party& p, int32_t dieTimes) {
    const Levels64& lv = p.lv;
    double b = 0;
    const int64_t s9 = lv(S1(9));
    if (s9 >= 1 && s9 <= 10 && p.has(pf::盗贼系)) b = 0.01 * s9;
    // This share stops at 0.1, which level 10 reaches; the caller holds the whole reduction at
    // 0.5.
    if (p.has(pf::巫师)) b += std::min(0.01 * lv(S1(12)), 0.1);
    if (p.has(pf::干扰)) b += 0.01 * lv(S1(37));
    if (lv(Z(12)) >= 1 && dieTimes > 12) b += 0.1;
    return b + 0.01 * p.T(19);
}

double ExpMultiplier(const Party& p, const PartySums& sums, int64_t bossLv, int64_t summonTotal) {
    // Builds four factors, each starting at 1: sources within a factor add up, and the factors
    // multiply each other. The result is a whole percentage, so a party with no bonus gets 100. H
    // stays 1 outside hard difficulty.
    const Levels64& lv = p.lv;
    const int64_t u10 = lv(U(10));
    auto s0 = [&](int i) { return static_cast<double>(lv(S0(i))); };
    auto s1 = [&](int i) { return static_cast<double>(lv(S1(i))); };
    auto a = [&](int i) { return static_cast<double>(lv(A(i))); };

    // The summon total scales the ExpBlue share alone: a total of 1000 doubles it.
    double I = 1 + 0.01 * sums.Value(Sum::ExpSummon) +
               0.05 * sums.Value(Sum::ExpBlue) * (1 + 0.001 * summonTotal) +
               sums.Value(Sum::ExpWork) * (u10 >= 3 ? 0.03 : 0.02);

    double K = 1 + 0.01 * (s0(8) + s0(9) + s0(10)) * (u10 >= 2 ? 2 : 1);
    // S0(12) does nothing by itself, it enlarges the share of S0(16): levels 10 and 50 give 0.2 *
    // 1.5 = 0.3. S0(37) does the same for S0(22) below.
    K += 0.02 * s0(16) * (1 + 0.01 * s0(12));
    K += s0(22) * (u10 >= 8 ? 0.05 : 0.03) * (1 + 0.01 * s0(37));
    if (p.has(pf::盗贼系) || (p.has(pf::占星) && lv(Z(6)) >= 2))
        K += s0(29) * (u10 >= 5 ? 0.1 : 0.05);
    K += 0.03 * s0(35) + 0.04 * s0(61);
    // Brings both skills to 0.05 a level, on top of the 0.03 and 0.04 just added.
    if (u10 >= 8) K += 0.02 * s0(35) + 0.01 * s0(61);
    K += 0.05 * s0(87) + 0.07 * s1(2) + 0.1 * s1(16) + 0.15 * s1(31) + 0.2 * s1(41);
    if (p.has(pf::乐理) || p.has(pf::预言)) K += 0.3 * s1(52);
    K += 0.3 * s1(65) + 0.4 * s1(73) + 0.5 * s1(80) + 0.75 * s1(89);
    if (p.has(pf::预言)) K += 0.5 * s1(91);
    K += s1(99);
    if (p.has(pf::占星)) K += 0.2 * lv(HS(31));
    if (p.has(pf::贤者)) K += 0.2 * lv(HS(37));

    const int64_t y1 = lv(Y(1));
    double D = 1;
    // The rate per level grows at 100 and at 200, and the constants 10 and 30 carry over what the
    // lower bands gave, so there is no jump. Level 150 gives 10 + 0.2 * 50 = 20, hence D = 21.
    if (y1 != 0)
        D = 1 + (y1 < 100   ? 0.1 * y1
                 : y1 < 200 ? 10 + 0.2 * (y1 - 100)
                            : 30 + 0.3 * (y1 - 200));
    D += 0.1 * lv(L(2));
    if (p.has(pf::盗贼系)) D += 0.1 * lv(L(11));
    D += 0.03 * a(7) + 0.05 * a(19) + 0.08 * a(32) + 0.1 * a(51);
    if (p.has(pf::盗贼系)) D += 0.1 * a(70);
    if (p.has(pf::乐理)) D += 0.2 * a(72);
    D += 0.05 * a(98) + 0.1 * u10;
    const int64_t z6 = lv(Z(6));
    if (z6 >= 6) D += 0.1 * z6;
    if (z6 >= 4 && p.has(pf::占星)) D += 1;
    if (p.has(pf::盗贼系)) D += 0.25 * lv(Z(10));

    double H = 1;
    if (p.hard()) {
        H = 1 + 0.05 * lv(R(2));
        if (u10 >= 9) H += 0.5;
        if (lv(U(16)) >= 5) H += 0.1 * lv(U(16));
        H += 0.05 * a(87) + 0.1 * a(112);
        if (lv(Z(9)) >= 7) H += 0.05 * lv(Z(9));
        if (lv(P(6)) >= 6) H += 0.1 * lv(P(6));
    }

    const double comic = p.TV(8) * p.T(8);
    (p.hard() ? I : K) += comic;
    const int64_t t16 = p.T(16);
    // With 5 of treasure 16, y is 5 up to U(10) level 3, 10 up to level 6 and 24 at level 7. From
    // level 7 on, y is above 0 even without the treasure. A y of 10 at boss level 100 adds 1 to K.
    double y = u10 <= 3 ? static_cast<double>(t16)
               : u10 <= 6 ? 2.0 * static_cast<double>(t16)
                          : 2.0 * static_cast<double>(t16 + u10);
    if (p.hard()) y *= 2;
    K += static_cast<double>(bossLv) * y * 0.001;

    return std::floor(H * I * D * K * 100);
}

}  // namespace

uint32_t MainStats::PartyFlagBits() const {
    // The position in this list is the bit number. It must match the list in SetPresenceFlags and
    // the pf:: constants, because GrowSet uses the same bits for the flags and for its Party
    // tests.
    const bool flags[24] = {存在战士, 存在盗贼, 存在黑魔,   存在白魔,   存在武斗家系, 存在干扰,
                            存在诗人, 存在乐理, 存在龙骑,   存在附魔,   存在时魔,     存在赤魔,
                            存在刚毅, 存在巫师, 存在牧师,   存在占星,   存在预言,     存在明星,
                            存在猎人, 存在贤者, 存在圣歌,   存在战士系, 存在盗贼系,   存在枪兵系};
    uint32_t bits = 0;
    for (int i = 0; i < 24; ++i)
        if (flags[i]) bits |= 1u << i;
    return bits;
}

void MainStats::SetPresenceFlags(uint32_t bits) {
    bool* flags[24] = {&存在战士, &存在盗贼, &存在黑魔,   &存在白魔,   &存在武斗家系, &存在干扰,
                       &存在诗人, &存在乐理, &存在龙骑,   &存在附魔,   &存在时魔,     &存在赤魔,
                       &存在刚毅, &存在巫师, &存在牧师,   &存在占星,   &存在预言,     &存在明星,
                       &存在猎人, &存在贤者, &存在圣歌,   &存在战士系, &存在盗贼系,   &存在枪兵系};
    // Writes all the flags, so one whose job has left the party is cleared.
    for (int i = 0; i < 24; ++i) *flags[i] = (bits & (1u << i)) != 0;
}

void MainStats::GrowSet() {
    // The order of the steps matters: the flags and the summon total are read by later steps, and
    // the defences gather in locals until step 9 stores them. The values are built afresh on each
    // call, apart from the leadership base, which can carry over.
    const GameData& d = gameData;
    const StatLevels levels(d, *treasureEffects, 0);
    const Levels64 lv(levels);

    // 1. Presence flags and the knight-line slots.
    骑士位置 = 重骑士位置 = 瓦尔基里位置 = 白骑士位置 = 将军位置 = 0;
    uint32_t bits = 0;
    // Without this skill the positions stay 0, which means no slot, since slots count from 1.
    const bool guards = lv(S0(79)) >= 1;
    for (int32_t slot = 1; slot <= 8; ++slot) {
        const HeroStats& h = *battleHeroes[static_cast<size_t>(slot)];
        bits |= HeroPresenceFlags(h.ID) | BaseJobPresenceFlags(h.BaseJob);
        if (!guards) continue;
        switch (h.ID) {
            case 6: 骑士位置 = slot; break;
            case 14: 重骑士位置 = slot; break;
            case 22: 瓦尔基里位置 = slot; break;
            case 30: 白骑士位置 = slot; break;
            case 38: 将军位置 = slot; break;
            default: break;
        }
    }
    SetPresenceFlags(bits);
    const bool hard = d.Hard > 0;
    const Party p{lv, bits | (hard ? pf::Hard : 0u)};

    // 2. Total summon level.
    召唤总等级 = std::accumulate(d.SummonLv.begin(), d.SummonLv.end(), int64_t{0});

    // 3, 4. Enemy attack and defence reductions.
    const PartySums sums = Sums(levels);
    EnemyReductions(p, sums, ATKDB, DEFDB);

    // 5. Death and fear defence (step 9 adds the rest).
    int64_t deathDef = 0, fearDef = 0;
    if (存在白魔) {
        const int64_t hs7 = lv(HS(7));
        // The first 10 levels go to death defence and the rest to fear defence: level 14 gives 10
        // and 4.
        deathDef = std::min<int64_t>(hs7, 10);
        if (hs7 > 10) fearDef += hs7 - 10;
    }
    if (lv(U(6)) >= 6) deathDef += 3;
    if (lv(P(10)) >= 3) deathDef += 1;
    if (lv(P(11)) >= 3) fearDef += 1;

    // 6. Critical heals.
    HealCriticalX = Saturate32(100 + lv(S0(46)) + lv(A(17)) + (lv(U(6)) >= 9 ? 20 : 0));

    // 7. Enemy hit reduction.
    HitDown3 = 存在干扰 ? static_cast<float>(0.002 * lv(S1(96))) : 0.0f;
    // The cap applies to HitDown alone; HitDown3 is kept apart from it.
    HitDown = static_cast<float>(std::min(HitReduction(p, d.DieTimes), 0.5));

    // 8. Exp multiplier.
    Exp倍率 = ExpMultiplier(p, sums, d.BossLv, 召唤总等级);

    // 9. More defences.
    if (lv(Z(6)) >= 4 && 存在占星) ++deathDef, ++fearDef;
    if (存在圣歌 && lv(P(6)) >= 4) ++deathDef, ++fearDef;
    // Owning the treasure is what counts, not how many: each comparison adds 0 or 1.
    deathDef += (p.T(1029) > 0) + (p.T(1030) > 0);
    fearDef += p.T(1056) > 0;
    const int both = (p.T(1031) > 0) + (p.T(1057) > 0);
    deathDef += both;
    fearDef += both;
    DeathDef = Saturate32(deathDef);
    FearDef = Saturate32(fearDef);

    // 10. The per-tap damage is recomputed on the next tap.
    outlets.tapDamageStale();

    // 11. Aether rate and cap. Summon 1's rate counts once for each of summons 1, 2 and 4 owned,
    // added one at a time as floats; every other share is a whole weight of its table's row.
    auto sm = [&](int i) { return lv(SM(i)); };
    double a = 0;
    if (sm(1) >= 1) a = 0.01 * sm(1);
    // Summon 2 is the condition, but the amount is still summon 1's level. With that at 10 and all
    // three owned, the share is 0.3; without summon 1 it is 0.
    if (sm(2) >= 1) a += 0.01 * sm(1);
    if (sm(4) >= 1) a += 0.01 * sm(1);
    a = 1 + a + 0.01 * (sums[Sum::AetherRate] + lv(Y(13))) + 0.005 * lv(A(115));
    double c = 100 + sums[Sum::AetherCap] + lv(Y(13));
    const int64_t u13 = lv(U(13));
    if (u13 >= 2) a += 0.01 * u13;
    if (u13 >= 5) c += 50;
    if (u13 >= 10 && hard) a += 0.2;
    // Each one held adds 0.01 to the rate and 1 to the cap, twice that on hard.
    const int64_t t13 = p.T(13) * (hard ? 2 : 1);
    a += 0.01 * static_cast<double>(t13);
    c += static_cast<double>(t13);
    outlets.aetherRate(RoundHalfEven(a, 2), c);

    // 12. Leadership. Without Ambition 0 the previous base is carried, but the bonuses are
    // always added to that base afresh, so that repeated calls never accumulate them.
    if (lv(Y(0)) >= 1) {
        leaderGrowBase_ = static_cast<double>(lv(Y(0)) + lv(L(0)));
        leaderMaxBase_ = 1e6 * static_cast<double>(lv(R(0))) + 1e5;
    }
    LeaderGrow = leaderGrowBase_;
    LeaderMax = leaderMaxBase_;
    if (lv(L(1)) >= 1) {
        // Sums a gain that rises by one every ten levels: 1 for each of levels 1 to 10, 2 for each
        // of 11 to 20, and so on. Level 25 gives 3 * 5 + 5 * 2 * 3 = 45, or 4.5 million; levels
        // past 100 add nothing.
        const int64_t n = std::min<int64_t>(lv(L(1)), 100), t = n / 10;
        LeaderMax += static_cast<double>((t + 1) * (n % 10) + 5 * t * (t + 1)) * 1e5;
    }
    if (hard) LeaderGrow += static_cast<double>(lv(R(0)) + p.T(32));
    if (lv(Z(9)) >= 10) LeaderGrow += 1;

    // 13. Extra levels.
    const int64_t t14 = p.T(14), u16 = lv(U(16));
    // Treasure 14 counts once, and twice more for each of the next two conditions: 3 held give 3,
    // 9 or 15.
    int64_t extra = t14;
    if (d.Hard == 1) extra += 2 * t14;
    if (u16 >= 1) extra += 2 * t14;
    if (u16 >= 10 && 存在附魔) extra += 5;
    if (lv(Z(10)) >= 10 && 存在乐理 && 存在附魔 && 存在干扰 && 存在刚毅 && 存在预言) extra += 10;
    extra += lv(S1(92));
    if (hard) {
        // Whole division: boss level 59 adds 2.
        if (u16 >= 2) extra += d.BossLv / 20;
        if (u16 >= 8) extra += p.T(22);
        if (u16 >= 9) extra += p.T(16);
        extra += lv(L(20));
    }
    额外等级 = extra;

    // 14. Burst rate.
    爆发率 = lv(S1(69)) == 0 ? 0 : Saturate32((lv(U(14)) >= 4 ? 15 : 10) + p.T(33));
}

}  // namespace tq
