// Sources of the enemy attack and defence reductions (ATKDB and DEFDB before their multipliers),
// as rows of per-level figures with their conditions. Treasure 7 (its per-item value is the
// treasure effect value) and the flat 3000 of zodiac 12 are formulas in grow_set.cpp.
#include "stats/enemy_reduction_table.h"

namespace tq::stats {

namespace {

constexpr Eff Atk(double v) { return {kReduceAtk, v}; }
constexpr Eff Def(double v) { return {kReduceDef, v}; }

constexpr Term kRows[] = {
    Per(S0(44), Atk(2)).IfBelow(U(3), 3), Per(S0(44), Atk(10)).If(U(3), 3),
    Per(S0(45), Def(2)).IfBelow(U(3), 3), Per(S0(45), Def(10)).If(U(3), 3),
    Per(S0(62), Atk(2), Def(2)).With(pf::盗贼系).IfBelow(U(2), 3),
    Per(S0(62), Atk(10), Def(10)).With(pf::盗贼系).If(U(2), 3),
    // Skill 70: with a music holder 5 DEF (10 ATK and 10 DEF with star weapon 1 at 3);
    // without one 3 DEF.
    Per(S0(70), Atk(10), Def(10)).With(pf::乐理).If(U(1), 3),
    Per(S0(70), Def(5)).With(pf::乐理).IfBelow(U(1), 3),
    Per(S0(70), Def(3)).Without(pf::乐理),
    Per(S0(90), Def(5)).IfBelow(U(17), 8), Per(S0(90), Def(25)).If(U(17), 8),
    Per(S0(94), Atk(20)), Per(S0(95), Atk(20)),
    Per(S0(97), Def(10)).IfBelow(U(17), 8), Per(S0(97), Def(30)).If(U(17), 8),
    Per(S1(0), Atk(20)), Per(S1(1), Atk(20)),
    Per(S1(30), Atk(30)),
    Per(S1(51), Atk(100), Def(30)).AnyOf(pf::干扰 | pf::预言 | pf::枪兵系).IfBelow(U(17), 8),
    Per(S1(51), Atk(100), Def(50)).AnyOf(pf::干扰 | pf::预言 | pf::枪兵系).If(U(17), 8),
    Per(S1(63), Def(50)),
    Per(S1(64), Atk(200)),
    Per(S1(68), Atk(300)),
    Per(S1(72), Atk(300), Def(50)).With(pf::干扰),
    Per(S1(78), Atk(1000), Def(200)),
    Per(S1(82), Atk(1000)),
    Per(A(8), Atk(2)).IfBelow(U(17), 9), Per(A(8), Atk(20)).If(U(17), 9),
    Per(A(18), Def(2)).IfBelow(U(17), 9), Per(A(18), Def(20)).If(U(17), 9),
    Per(A(23), Atk(2), Def(1)).IfBelow(U(17), 9), Per(A(23), Atk(20), Def(10)).If(U(17), 9),
    Per(A(31), Atk(5)).IfBelow(U(17), 9), Per(A(31), Atk(25)).If(U(17), 9),
    Per(A(50), Atk(10)).IfBelow(U(17), 9), Per(A(50), Atk(30)).If(U(17), 9),
    Per(A(73), Atk(50)).With(pf::干扰),
    Per(A(77), Atk(100), Def(50)),
    Per(A(92), Atk(500)).With(pf::干扰),
    Per(A(101), Def(200)),
    Per(A(103), Atk(500)),
    Per(A(117), Atk(2000), Def(500)),
    Per(Z(1), Atk(30)).From(6),
    Per(Z(12), Atk(200)).From(2),
    Per(Z(12), Def(50)).From(4),
    Per(U(17), Atk(500), Def(100)).From(3),
    Per(P(8), Def(300)).From(3),
    Per(P(9), Atk(1500)).From(3),
    Per(A(110), Def(200)).HardOnly(),
    Per(A(111), Atk(1000)).HardOnly(),
};

}  // namespace

const TermTable& EnemyReductionTerms() { return CompiledTerms<kRows>::table; }

}  // namespace tq::stats
