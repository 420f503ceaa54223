// The base job block: what each of the eight base jobs gets from its own star weapon U[b-1],
// zodiac Z[b-1], Ptolemy P[b-1], job artifact A[58+b] and Leadership entry L[9+b] (one column
// per base job, as the design tabulates them), then its base-job skill terms. The belief
// treasures of the block are a formula (信念效果, hero_refresh.cpp).
#include <array>

#include "stats/hero_term_shorthand.h"

namespace tq::stats {

namespace {

using namespace shorthand;

// Up to three effects from one source; slots a column leaves out stay empty.
struct Effs {
    Eff a = {}, b = {}, c = {};
};

// One column of the base job table.
struct BaseJobColumn {
    // For base job 3 this is A[61], since the job artifacts follow one another from A[59].
    Effs artifact;    // A[58+b], per level
    Effs star2;       // U[b-1] from 2, per level
    Effs star9;       // U[b-1] from 9
    Effs zodiac3;     // Z[b-1] from 3, per level
    Effs zodiac10;    // Z[b-1] from 10 (Hard)
    Effs ptolemy3;    // P[b-1] from 3 (Hard), per level
    Effs ptolemy9;    // P[b-1] from 9
    Effs leader;      // L[9+b], per level
    // CommonRows hands only a and b of this entry to Product100, so a third effect written here
    // would not reach the terms. With L[9+b] at 10, R[11] at 20 and an amount of 50, the result is
    // 10 x 20 x 50 div 100 = 100.
    Effs leaderRoad;  // (L[9+b] x R[11] x amount) div 100 (Hard)
};

// Indexed by the base job number itself, so entry 0 is an empty filler. The braces fill
// BaseJobColumn by position: a source that gives nothing still needs its {} (as job 7 has for
// star9), or the later entries would slide into the wrong fields.
constexpr BaseJobColumn kColumns[9] = {
    {},
    // 1 战士
    {{K(40), J(20), Def(5)}, {K(20)}, {Counter(20)}, {J(20), K(20)}, {Eva(5)}, {RdM(30)},
     {MhpB(5000)}, {K(50)}, {RdM(50)}},
    // 2 盗贼
    {{J(30), K(30)}, {J(20)}, {CritDmg(100)}, {J(40)}, {AddAt(5)}, {RdM(20), RdA(10)},
     {AtkB(2000), MhpB(2500)}, {J(30), K(20)}, {RdM(20), RdA(30)}},
    // 3 弓箭手
    {{J(40), K(20)}, {J(20)}, {CritDmg(100)}, {J(40)}, {Crit(5)}, {RdM(20), RdA(10)},
     {AtkB(3000), MhpB(1000)}, {J(40), K(10)}, {RdM(10), RdA(40)}},
    // 4 枪兵
    {{J(25), K(35), Def(5)}, {J(20)}, {Counter(20)}, {K(40)}, {Crit(5)}, {RdM(10), RdA(20)},
     {AtkB(2000), MhpB(2500)}, {J(20), K(30)}, {RdM(30), RdA(20)}},
    // 5 黑魔法师
    {{J(40), K(20)}, {J(20)}, {CritDmg(100)}, {J(20), K(20)}, {AddAt(5)}, {RdM(10), RdA(20)},
     {AtkB(3000), MhpB(1000)}, {J(40), K(10)}, {RdM(10), RdA(40)}},
    // 6 骑士
    {{J(10), K(50), Def(5)}, {K(20)}, {Def(50)}, {K(40)}, {DF1(0.5)}, {RdM(30)},
     {MhpB(5000)}, {J(40), K(10), DF1(0.02)}, {RdM(10), RdA(40)}},
    // 7 白魔法师 (nothing from star weapon level 9)
    {{J(20), K(40)}, {K(20)}, {}, {J(20), K(20)}, {Eva(5)}, {RdM(30)},
     {AtkB(2000), MhpB(2500)}, {J(20), K(30)}, {RdM(30), RdA(20)}},
    // 8 武斗家
    {{J(30), K(30)}, {J(20)}, {Counter(20)}, {J(20), K(20)}, {AddAt(5)}, {RdM(20), RdA(10)},
     {MhpB(5000)}, {J(30), K(20), Counter(2)}, {RdM(20), RdA(30)}},
};

// Must match the number of rows CommonRows returns. More rows than this do not compile, but fewer
// would silently leave default-made terms at the end of the array.
constexpr size_t kCommonRows = 13;

// Joins one column's amounts with the level each amount depends on and with its threshold. It is
// meant for b from 1 to 8 only, because column 0 would ask for index -1 of U, Z and P.
constexpr std::array<Term, kCommonRows> CommonRows(int b) {
    const BaseJobColumn& c = kColumns[b];
    // U, Z and P count the base jobs from 0, while A and L hold them at an offset. For job 6 the
    // five sources are U(5), Z(5), P(5), A(64) and L(15).
    const Lv star = U(b - 1), zodiac = Z(b - 1), ptolemy = P(b - 1);
    const Lv artifact = A(58 + b), leader = L(9 + b);
    // Each threshold is a row of its own and they overlap: a star weapon at 10 meets From(2),
    // From(9) and From(10) together. The XA/XM rows and the zodiac 9 row are the same for every
    // job, so their amounts stand here and not in kColumns.
    return {
        Per(artifact, c.artifact.a, c.artifact.b, c.artifact.c),
        Per(star, c.star2.a, c.star2.b, c.star2.c).From(2),
        Once(star, c.star9.a, c.star9.b, c.star9.c).From(9),
        Once(star, XA(10), XM(10)).From(10),
        Per(zodiac, c.zodiac3.a, c.zodiac3.b, c.zodiac3.c).From(3),
        Once(zodiac, XA(20), XM(20)).From(8),
        Once(zodiac, RdA(50), RdM(50)).From(9).HardOnly(),
        Once(zodiac, c.zodiac10.a, c.zodiac10.b, c.zodiac10.c).From(10).HardOnly(),
        Per(ptolemy, c.ptolemy3.a, c.ptolemy3.b, c.ptolemy3.c).From(3).HardOnly(),
        Once(ptolemy, XA(30), XM(30)).From(8),
        Once(ptolemy, c.ptolemy9.a, c.ptolemy9.b, c.ptolemy9.c).From(9),
        Per(leader, c.leader.a, c.leader.b, c.leader.c),
        Product100(leader, R(11), c.leaderRoad.a, c.leaderRoad.b).HardOnly(),
    };
}

// Each job needs its own named constant, because CompiledTerms takes the rows as a template
// argument and that cannot be picked by a run-time job number.
constexpr auto kCommon1 = CommonRows(1);
constexpr auto kCommon2 = CommonRows(2);
constexpr auto kCommon3 = CommonRows(3);
constexpr auto kCommon4 = CommonRows(4);
constexpr auto kCommon5 = CommonRows(5);
constexpr auto kCommon6 = CommonRows(6);
constexpr auto kCommon7 = CommonRows(7);
constexpr auto kCommon8 = CommonRows(8);

// Skills shared between jobs are repeated in each job's list, since a lookup returns the list of
// one job only. A changed amount for S0(91) therefore has to be made here and in the lists of jobs
// 2 and 8.
constexpr Term kSkills1[] = {  // 战士
    Per(S0(5), Atk(10)),
    Per(S0(13), Atk(10)),
    Per(S0(54), High(0.1)),
    Per(S0(58), AtkB(1)),
    CritTo10(S0(59)),
    Per(S0(94), Atk(10), Mhp(10)),
    Per(S1(8), Atk(15)),
    Per(S1(27), Atk(20)),
    Per(S0(91), AddAt(1)), Capped(S1(58), 10, AddAt(1)),
    Capped(S1(83), 10, AddAt3(1)),
};

// The S0(74) row depends on the party as well as on the level: it needs the 附魔 flag. Jobs 3 and 5
// carry the same row.
constexpr Term kSkills2[] = {  // 盗贼
    CritTo10(S0(7)),
    Per(S0(13), Atk(10)),
    Per(S0(52), Mhp(10)),
    Per(S0(74), AddAt(1)).With(pf::附魔),
    Per(S0(95), Atk(20)),
    Per(S1(28), Atk(20), CritDmg(5)),
    Per(S0(91), AddAt(1)), Capped(S1(58), 10, AddAt(1)),
    Capped(S1(83), 10, AddAt3(1)),
    Per(S0(31), Eva(1)),
};

// S0(27) counts here only once S0(32) has reached 1, so the level that is multiplied and the level
// that unlocks it differ. S1(10) feeds two rows, of which only the second is capped: level 12
// gives 12 times Atk(15) but 10 times AddAt(1).
constexpr Term kSkills3[] = {  // 弓箭手
    CritTo10(S0(7)),
    Per(S0(12), Atk(10)),
    Per(S0(32), Atk(10)), Per(S0(27), Atk(1)).If(S0(32), 1),
    Per(S0(52), Mhp(10)),
    Per(S0(74), AddAt(1)).With(pf::附魔),
    Per(S0(96), Atk(20), CritDmg(5)),
    Per(S1(10), Atk(15)), Capped(S1(10), 10, AddAt(1)),
    Per(S1(28), Atk(20), CritDmg(5)),
    Capped(S1(57), 10, Crit(1)), Capped(S1(85), 10, Crit(1)),
};

// S0(69) raises attack from its first level, while its evasion row waits for level 4.
constexpr Term kSkills4[] = {  // 枪兵
    Per(S0(21), Atk(10)),
    Per(S0(41), Mhp(5), Atk(10)),
    CritTo10(S0(53)),
    Per(S0(69), Atk(15)), DivCap(S0(69), 4, 5, Eva(1)).From(4),
    Per(S0(97), Atk(10), Mhp(10)),
    Per(S1(11), Atk(15)),
    Per(S1(29), Mhp(5), Atk(20)),
    Capped(S1(57), 10, Crit(1)),
    Per(S1(84), Def(50)),
};

constexpr Term kSkills5[] = {  // 黑魔法师
    Per(S0(27), Atk(10)),
    Per(S0(37), Atk(10)),
    Per(S0(73), Atk(10)), CritTo10(S0(73)),
    Per(S0(74), AddAt(1)).With(pf::附魔),
    Per(S0(98), Atk(20), CritDmg(5)),
    Per(S1(12), Atk(15)),
    Per(S1(30), Atk(20)),
    Capped(S1(57), 10, Crit(1)), Capped(S1(85), 10, Crit(1)),
};

// S0(41) has the same amounts here as for jobs 4 and 8; keep the three rows alike when changing
// one.
constexpr Term kSkills6[] = {  // 骑士
    Per(S0(21), Atk(10)),
    Per(S0(41), Mhp(5), Atk(10)),
    Per(S0(99), Mhp(20), Def(1)),
    Per(S1(13), Mhp(15)),
    Per(S1(27), Atk(20)),
    Capped(S1(57), 10, Crit(1)),
    Per(S1(84), Def(50)),
};

// A(17) is the one source in the skill lists that is not a skill level. GrowSet reads the same
// level again for HealCriticalX.
constexpr Term kSkills7[] = {  // 白魔法师
    Per(S0(48), Atk(10)),
    Per(A(17), J(10)),
    Per(S1(0), Atk(10), Mhp(10)),
    Per(S1(14), Mhp(15)),
    Per(S1(30), Atk(20)),
    Capped(S1(58), 10, AddAt(1)),
    Per(S0(85), Def(0.5)),
};

// S0(51) at level 15 gives 15 times Atk(10), but its crit row stops at 10.
constexpr Term kSkills8[] = {  // 武斗家
    Per(S0(31), Eva(1)),
    Per(S0(41), Mhp(5), Atk(10)),
    Per(S0(51), Atk(10)), Capped(S0(51), 10, Crit(1)),
    Per(S0(52), Mhp(10)),
    Per(S0(54), High(0.1)),
    CritTo10(S0(59)),
    Per(S0(90), Atk(10), Mhp(10)),
    Per(S1(1), Mhp(20)),
    Per(S1(15), Atk(20)),
    Per(S1(29), Mhp(5), Atk(20)),
    Per(S0(91), AddAt(1)), Capped(S1(58), 10, AddAt(1)),
};

// The position is the base job number, so the order has to follow kColumns; entry 0 keeps job 0
// harmless with the empty table.
constexpr const TermTable* kCommon[9] = {
    &kNoTerms,
    &CompiledTerms<kCommon1>::table,
    &CompiledTerms<kCommon2>::table,
    &CompiledTerms<kCommon3>::table,
    &CompiledTerms<kCommon4>::table,
    &CompiledTerms<kCommon5>::table,
    &CompiledTerms<kCommon6>::table,
    &CompiledTerms<kCommon7>::table,
    &CompiledTerms<kCommon8>::table,
};

constexpr const TermTable* kSkills[9] = {
    &kNoTerms,
    &CompiledTerms<kSkills1>::table,
    &CompiledTerms<kSkills2>::table,
    &CompiledTerms<kSkills3>::table,
    &CompiledTerms<kSkills4>::table,
    &CompiledTerms<kSkills5>::table,
    &CompiledTerms<kSkills6>::table,
    &CompiledTerms<kSkills7>::table,
    &CompiledTerms<kSkills8>::table,
};

}  // namespace

// A job number outside 1 to 8 gets the empty table, so callers can apply the result without a
// check of their own. The reference is to a static table and stays valid for the whole run.
const TermTable& BaseJobCommonTerms(int32_t baseJob) {
    if (baseJob < 1 || baseJob > 8) return kNoTerms;
    return *kCommon[baseJob];
}

const TermTable& BaseJobSkillTerms(int32_t baseJob) {
    // Tested before indexing, because a negative number or 9 would read outside the array.
    if (baseJob < 1 || baseJob > 8) return kNoTerms;
    return *kSkills[baseJob];
}

}  // namespace tq::stats
