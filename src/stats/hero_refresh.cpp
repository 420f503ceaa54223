// 刷新单体角色能力: every battle figure of the hero in one slot. The bases come from level, race
// values and growth, plus flat additions; five percentage zones (skill, Ambition, summon, extra
// and, on Hard, Road) then multiply one after another. Within a zone contributions add up.
#include <cmath>

#include "stats/hero_stat_tables.h"
#include "stats/main_stats.h"

namespace tq {

using namespace stats;

namespace {

// An id outside HeroLv, negative or past its end, counts as level 0, so the refresh can pass the 0
// of an empty slot without checking it first.
int64_t HeroLevel(const GameData& d, int32_t h) {
    return h >= 0 && static_cast<size_t>(h) < d.HeroLv.size() ? d.HeroLv[static_cast<size_t>(h)]
                                                               : 0;
}

// Ambition 26 "努力": ATK and MHP base bonus by level, rising in steps of ten levels.
double 努力(int32_t t) {
    // Each offset makes neighbouring steps meet: level 10 gives 500 by the first formula and by
    // the second, and level 20 gives 1500 by the second and the third. Changing one slope means
    // recomputing the offsets of the steps above it.
    if (t <= 10) return 50.0 * t;
    if (t <= 20) return 100.0 * t - 500;
    if (t <= 30) return 150.0 * t - 1500;
    if (t <= 40) return 200.0 * t - 3000;
    if (t <= 50) return 250.0 * t - 5000;
    if (t <= 60) return 300.0 * t - 7500;
    return 0;
}

// Ambition zone start value of Ambition 3 (ATK) or 4 (MHP).
double AmbitionStart(int32_t a) {
    // The pieces join without a jump: level 99 gives 1090 and level 100 gives 1100, level 199
    // gives 3080 and level 200 gives 3100.
    if (a == 0) return 100;
    if (a < 100) return 10.0 * a + 100;
    if (a < 200) return 20.0 * a - 900;
    return 30.0 * a - 2900;
}

// Step 6, 7 and 8: the start values of the Ambition, summon and Road zones and of the figures
// the Road sets on Hard.
void ZoneStarts(const StatLevels& lv, const PartySums& sums, bool hard, int64_t summonTotal,
                HeroWork& w) {
    // The zones are assigned here, not added to, so this must run before any table terms are
    // applied; otherwise their contributions would be overwritten.
    w[hs::AtkY] = AmbitionStart(lv(Y(3)));
    w[hs::MhpY] = AmbitionStart(lv(Y(4)));

    // The summon total scales only the blue sums. With a total of 500 the scale is 1.5, so an
    // ordinary sum of 200 at kAtk 1.3 and a blue sum of 40 give 100 + 260 + 60 = 420.
    const double summonScale = 1 + 0.001 * static_cast<double>(summonTotal);
    const double sAtk = sums.Value(Sum::AtkZone);
    double kAtk = lv(U(13)) >= 3 ? 1.1 : 1;
    if (lv(P(8)) >= 1) kAtk += 0.1;
    if (lv(P(10)) >= 1) kAtk += 0.1;
    w[hs::AtkSMN] = 100 + (kAtk == 1 ? sAtk : sAtk * kAtk) + sums.Value(Sum::AtkZoneBlue) * summonScale;
    const double sMhp = sums.Value(Sum::MhpZone);
    double kMhp = lv(U(13)) >= 4 ? 1.1 : 1;
    if (lv(P(9)) >= 1) kMhp += 0.1;
    if (lv(P(11)) >= 1) kMhp += 0.1;
    w[hs::MhpSMN] = 100 + sMhp * kMhp + sums.Value(Sum::MhpZoneBlue) * summonScale;

    // Off Hard, the neutral values the caller set stay in place: 100 for the Road zones and
    // CritDmgFactor, 1 for CounterFactor and DefF2.
    if (!hard) return;
    // A threshold, not an offset: below min the level gives nothing, and from min on the whole
    // level counts. With min 3 and k 10, level 2 adds 0 and level 3 adds 30.
    auto at = [&](Lv l, int min, double k) { return lv(l) >= min ? k * lv(l) : 0.0; };
    w[hs::AtkRD] = 100 + 5.0 * lv(R(3)) + 10.0 * lv(A(106)) + (lv(U(8)) >= 10 ? 50 : 0) +
                   at(U(14), 3, 10) + at(Z(10), 7, 5) + at(Z(11), 7, 5) + at(P(3), 6, 10) +
                   at(P(8), 2, 10);
    w[hs::MhpRD] = 100 + 10.0 * lv(R(4)) + 25.0 * lv(A(107)) + (lv(U(9)) >= 10 ? 100 : 0) +
                   at(U(15), 3, 20) + at(Z(8), 7, 10) + at(Z(12), 7, 10) + at(P(7), 6, 15) +
                   at(P(9), 2, 15);
    w[hs::CounterFactor] = 1 + 0.01 * lv(R(18)) + (lv(P(11)) >= 2 ? 0.01 * lv(P(11)) : 0);
    w[hs::DefF2] = 1 + 0.05 * lv(R(12));
    w[hs::Healed] += 5.0 * lv(R(8));
    w[hs::CritDmgFactor] = 100 + lv(R(13)) + (lv(P(10)) >= 2 ? lv(P(10)) : 0);
}

// Pursuit III set by the Road, with the Leadership 19 bonus for a party holding all four of the
// warrior, thief, lancer and martial-artist families.
double RoadPursuit3(const StatLevels& lv, uint32_t flags) {
    double v = (lv(P(4)) >= 10 ? 1 : 0) + (lv(P(5)) >= 6 ? 1 : 0) + lv(R(7));
    constexpr uint32_t kFour = pf::战士系 | pf::盗贼系 | pf::枪兵系 | pf::武斗家系;
    if ((flags & kFour) == kFour) v += lv(L(19));
    return v;
}

// Runs the grants in table order against a snapshot taken on entry. A fromStart grant replaces the
// current value, so it also discards what earlier grants of this block did to the same figure:
// from a start of 20, fromStart grants of 10 and then 5 end at 25, not 35. Reordering the table
// can therefore change results.
void ApplyHeroBlock(int32_t h, const StatLevels& lv, HeroWork& w) {
    const HeroWork start = w;
    for (const HeroGrant& g : HeroBlockGrants(h)) {
        if (g.gate.src != Src::None) {
            const int32_t gl = lv(g.gate);
            // Both limits are inclusive, and a closed gate drops the whole grant, including its
            // constant part.
            if (gl < g.gateMin || gl > g.gateMax) continue;
        }
        const int32_t a = lv(g.a);
        // The cap limits only level a. With ka 2, capA 10, level a 15, kb 1, level b 3 and c 5,
        // the amount is 20 + 3 + 5 = 28.
        const double amount = g.ka * (a < g.capA ? a : g.capA) + g.kb * lv(g.b) + g.c;
        if (g.fromStart)
            w[g.stat] = start[g.stat] + amount;
        else
            w[g.stat] += amount;
    }
}

// A zone multiplies only when its percentage is above 100.
double ThroughZones(double value, const HeroWork& w, const uint8_t (&zones)[4]) {
    // A zone at or below 100 is skipped, so it cannot lower the figure: 1000 through 150, 100, 80
    // and 120 gives 1800.
    for (uint8_t z : zones)
        if (w[z] > 100) value *= w[z] / 100;
    return value;
}

}  // namespace

// Entry for callers without level data of their own; it builds the levels with hero 0, while the
// refresh passes its own lv to the overload below.
double MainStats::S20盔甲(int32_t Type) const {
    const StatLevels lv(gameData, *treasureEffects, 0);
    return S20盔甲(lv, Type);
}

// Type 1 pays 5 per point and type 2 pays 2; another type or a level 0 in S0(20) gives 0. The
// division by 100 is done in integers, so the fraction is lost before the multipliers apply: level
// 7 with 50 weighted skill levels is 350 / 100 = 3, giving 15 or 6.
double MainStats::S20盔甲(const StatLevels& lv, int32_t Type) const {
    const int32_t a = lv(S0(20));
    if (a == 0 || (Type != 1 && Type != 2)) return 0;
    const int64_t skills = lv(S0(19)) + lv(S0(40)) + lv(S0(57)) + lv(S0(75)) + 2 * lv(S0(92)) +
                           3 * lv(S1(17)) + 4 * lv(S1(33)) + 5 * lv(S1(53)) + 7 * lv(S1(62)) +
                           10 * lv(S1(77)) + 15 * lv(S1(87)) + 20 * lv(S1(97)) + 25 * lv(S2(7));
    double x = static_cast<double>(a * skills / 100);
    // R(15) only opens this bonus; its size comes from R(14), so R(14) at 5 makes it 1.5.
    if (lv.data().Hard > 0 && lv(R(15)) >= 1) x *= 1 + 0.1 * lv(R(14));
    return Type == 1 ? 5 * x : 2 * x;
}

double MainStats::信念效果(int32_t JobID) const {
    const StatLevels lv(gameData, *treasureEffects, 0);
    return 信念效果(lv, JobID);
}

// The first treasure is a precondition for everything else: without it the second one gives
// nothing. The possible results are 0, 50, 60, 100 and 110. Job 3 reads treasures 1019 and 1042
// and U(2).
double MainStats::信念效果(const StatLevels& lv, int32_t JobID) const {
    if (lv.Treasure(JobID + 1016) <= 0) return 0;
    double v = lv(U(JobID - 1)) >= 8 ? 60 : 50;
    if (lv.Treasure(JobID + 1039) > 0) v += 50;
    return v;
}

// Computes in the scratch array w and copies the result to the fighter at the end. The steps run
// out of numerical order on purpose: 6 to 8 assign the zone starts, so they precede 4 and 5, which
// add to them. Slots outside 1..8 are ignored.
void MainStats::刷新单体角色能力(int32_t AreaID) {
    if (AreaID < 1 || AreaID > 8) return;
    const GameData& d = gameData;
    HeroStats& hero = *battleHeroes[static_cast<size_t>(AreaID)];
    const int32_t h = static_cast<size_t>(AreaID) < d.HeroSet.size()
                          ? d.HeroSet[static_cast<size_t>(AreaID)]
                          : 0;
    const StatLevels lv(d, *treasureEffects, h);
    const bool hard = d.Hard > 0;

    // 1. Effective level.
    int64_t Lv = HeroLevel(d, h) + 额外等级;
    if (Lv < 0) Lv = 0;
    // The second bonus works on the level already raised by the first. Level 250 with Y(2) at 3
    // becomes 250 + 3 * 25 = 325, and R(1) at 2 on Hard then adds 2 * 2 * 3, giving 337. Integer
    // division counts only full tens and hundreds.
    if (Lv >= 10 && lv(Y(2)) >= 1) Lv += lv(Y(2)) * (Lv / 10);
    if (hard && Lv >= 100 && lv(R(1)) >= 1) Lv += 2 * lv(R(1)) * (Lv / 100);

    // 2. Level factor, race values and row.
    const int32_t y20 = lv(Y(20));
    double q = 1;
    // Both formulas give 2 at level 100; beyond it each level counts double, so level 150 gives 3.
    if (y20 != 0) q = y20 <= 100 ? 1 + 0.01 * y20 : 2 + 0.02 * (y20 - 100);
    if (lv(U(16)) >= 3) q += 0.02 * lv(U(16));
    // Must be read before hero.MHP is written below, because step 12 needs the old maximum to work
    // out how much HP to add.
    const double oldMHP = hero.MHP;
    const RaceTuple race = tq::种族值(d, h);
    const int32_t row = tq::角色实际站位(gameData, AreaID, race.position);

    HeroWork w{};
    // The array starts at zero, but percentages need 100 and factors need 1 to be neutral. The
    // Ambition and summon zones are absent because ZoneStarts assigns them on every run.
    for (uint8_t z : {hs::AtkSK, hs::MhpSK, hs::AtkEx, hs::MhpEx, hs::AtkRD, hs::MhpRD,
                      hs::CritDmg, hs::CritDmgFactor})
        w[z] = 100;
    w[hs::CounterFactor] = w[hs::DefF1] = w[hs::DefF2] = w[hs::DefF3] = 1;

    // 3. Bases.
    const double Lvd = static_cast<double>(Lv);
    // Level 200 with q at 1 gives a level factor of 1.05, so a race ATK of 100 with growth 0.2
    // yields 126. The 0.05 keeps a base above zero even at level 0.
    w[hs::AtkBase] = (1 + tq::成长率(d, h, race.baseJob, 1)) * (Lvd * 0.005 * q + 0.05) *
                     race.raceATK;
    w[hs::MhpBase] =
        (Lvd * 0.01 * q + 0.1) * race.raceMHP * (1 + tq::成长率(d, h, race.baseJob, 2)) + 1;
    if (h == 0) {
        hero.MHP = w[hs::MhpBase];
        hero.ATK = w[hs::AtkBase];
        hero.Critical = hero.Evasion = 0;
        hero.DEF = hero.HighMax = 0;
        hero.不消耗幻影率 = hero.Healed = hero.AddAt = hero.AddAt3 = hero.CounterX = 0;
        hero.CriticalDMG = 100;
    }

    const uint32_t flags = PartyFlagBits() | (hard ? pf::Hard : 0u);
    TermContext ctx{lv, flags, h};
    ctx.scale[static_cast<size_t>(Scale::Road)] =
        hard && lv(R(14)) >= 1 ? 1 + 0.1 * lv(R(14)) : 1;
    ctx.scale[static_cast<size_t>(Scale::Summon)] = 1 + 0.001 * 召唤总等级;

    // 6..8. Zone start values (every table term only adds to them).
    ZoneStarts(lv, Sums(lv), hard, 召唤总等级, w);
    if (hard) w[hs::AddAt3] = RoadPursuit3(lv, flags);

    // 4. Flat additions.
    ApplyTerms(FlatAdditionTerms(), ctx, w.data());
    w[hs::AtkBase] += 努力(lv(Y(26)));
    w[hs::MhpBase] += 努力(lv(Y(26)));
    w[hs::AtkBase] += lv.treasure().宝物效果值(2) * lv.Treasure(2);
    w[hs::MhpBase] += lv.treasure().宝物效果值(3) * lv.Treasure(3);

    // 5. Skill zone and secondary values; treasures 5 and 6 count as the summon zone on Hard.
    ApplyTerms(AllHeroTerms(), ctx, w.data());
    // The effect value loses its fraction before the multiplication: 2.7 times 3 counts as 6, not
    // 8.1. Treasures 2 and 3 above keep their fraction.
    w[hard ? hs::AtkSMN : hs::AtkSK] += lv.Treasure(5) * std::trunc(lv.treasure().宝物效果值(5));
    w[hard ? hs::MhpSMN : hs::MhpSK] += lv.Treasure(6) * std::trunc(lv.treasure().宝物效果值(6));

    // 9. Row, magic flag and armour class.
    ApplyTerms(RowTerms(row), ctx, w.data());
    ApplyTerms(MagicTerms(race.magic), ctx, w.data());
    ApplyTerms(ArmourTerms(race.heavy), ctx, w.data());

    // 10. Armour skill.
    if (race.heavy == 1) w[hs::MhpSK] += S20盔甲(lv, 1);
    if (race.heavy == 0) w[hs::MhpSK] += S20盔甲(lv, 2);

    // 11. Base-job block, then the hero block.
    ApplyTerms(BaseJobCommonTerms(race.baseJob), ctx, w.data());
    ApplyTerms(BaseJobSkillTerms(race.baseJob), ctx, w.data());
    if (race.baseJob >= 1 && race.baseJob <= 8) w[hs::AtkEx] += 信念效果(lv, race.baseJob);
    // Runs after every other addition because its snapshot has to contain them; a term moved below
    // it would be missing from the fromStart values.
    ApplyHeroBlock(h, lv, w);

    // 12. Final figures.
    if (w[hs::DefCoef] > 0) w[hs::DefF1] += 0.1 * lv(Y(24));
    constexpr uint8_t kAtkZones[4] = {hs::AtkSK, hs::AtkY, hs::AtkSMN, hs::AtkEx};
    constexpr uint8_t kMhpZones[4] = {hs::MhpSK, hs::MhpY, hs::MhpSMN, hs::MhpEx};
    const double atk = ThroughZones(w[hs::AtkBase], w, kAtkZones);
    const double mhp = ThroughZones(w[hs::MhpBase], w, kMhpZones);
    // The Road zone multiplies last, and rounding down happens once, after all the zones, so
    // fractions are not lost between them.
    const double newATK = std::floor(w[hs::AtkRD] > 100 ? atk * w[hs::AtkRD] / 100 : atk);
    double newMHP = std::floor(w[hs::MhpRD] > 100 ? mhp * w[hs::MhpRD] / 100 : mhp);
    if (newMHP < 0) newMHP = 1;

    const double counter = w[hs::Counter];
    const double counterX =
        w[hs::CounterFactor] > 1 ? std::trunc(w[hs::CounterFactor] * counter) : counter;
    // Uses the effective level, not the stored one: coefficient 0.5 at level 300 gives 150, and a
    // factor of 1.4 makes it 210.
    double def = w[hs::DefCoef] > 0 ? w[hs::DefCoef] * Lvd : 0;
    for (uint8_t f : {hs::DefF1, hs::DefF2, hs::DefF3})
        if (w[f] > 1) def *= w[f];
    // A fighter with HP left gains the same amount as its maximum: at 300 of 1000, a new maximum
    // of 1200 gives 500. One at 0 HP is not brought back by a refresh.
    if (newMHP > oldMHP && hero.HP > 0) hero.HP += newMHP - oldMHP;
    // Both figures are cut to integers before they are combined: 150 with a factor of 120 gives
    // 150 * 120 / 100 = 180.
    const auto critDmg = static_cast<int64_t>(w[hs::CritDmg]);
    const auto critFactor = static_cast<int64_t>(w[hs::CritDmgFactor]);
    hero.CriticalDMG = critFactor <= 100 ? critDmg : critDmg * critFactor / 100;

    hero.AddAt3 = static_cast<int32_t>(w[hs::AddAt3]);
    hero.CounterX = static_cast<int32_t>(counterX);
    hero.Critical = static_cast<int32_t>(w[hs::Crit]);
    hero.Evasion = static_cast<int32_t>(w[hs::Evasion]);
    hero.DEF = def;
    hero.HighMax = w[hs::HighMax];
    hero.Healed = static_cast<int32_t>(w[hs::Healed]);
    hero.AddAt = static_cast<int32_t>(w[hs::AddAt]);
    hero.MHP = newMHP;
    hero.ATK = newATK;
    hero.不消耗幻影率 = static_cast<int32_t>(w[hs::Phantom]);
    hero.ATKBuffSK = w[hs::AtkSK];
    hero.MHPBuffSK = w[hs::MhpSK];
    hero.ATKBuffY = w[hs::AtkY];
    hero.MHPBuffY = w[hs::MhpY];
    if (hard) {
        hero.ATKBuffRD = w[hs::AtkRD];
        hero.MHPBuffRD = w[hs::MhpRD];
    }

    // Once setup is done, a refresh leaves identity, position and Relive alone, so it does not
    // reset Relive; 能力初始化 writes them when a hero is placed in a slot.
    if (!已初始化) {
        hero.ID = h;
        hero.BaseJob = race.baseJob;
        hero.Relive = race.revive - (d.Round <= 2 ? 1 : 0);
        hero.Position = race.position;
    }
}

}  // namespace tq
