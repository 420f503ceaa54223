// Stat terms chosen by the hero's actual row, its magic flag and its armour class. The armour
// skill "盔甲" (S20盔甲) is a formula and lives with the computation.
#include "stats/hero_term_shorthand.h"

namespace tq::stats {

namespace {

using namespace shorthand;

// Rows paired by IfBelow and If on the same gate and limit exclude each other, so both limits must
// change together. With S0(6) at 5, the defence coefficient gains 0.2 x 5 + 0.4 = 1.4 while U(0)
// is 2, but 5 + 1 = 6 once it is 3. Separate rows on one source add up: U(9) at 7 gives 0.7 to
// factor 1 and 70 to the coefficient.
constexpr Term kFront[] = {
    // "格挡": +0.2 per level + 0.4; with star weapon 0 at 3, +1 per level + 1 instead.
    Per(S0(6), Def(0.2)).IfBelow(U(0), 3), Once(S0(6), Def(0.4)).IfBelow(U(0), 3),
    Per(S0(6), Def(1)).If(U(0), 3), Once(S0(6), Def(1)).If(U(0), 3),
    Per(S0(80), Mhp(10)),
    Per(S0(80), Def(0.2)).IfBelow(U(9), 3), Per(S0(80), Def(2)).If(U(9), 3),
    Per(S0(85), Def(0.5)).IfBelow(U(6), 3), Per(S0(85), Def(2)).If(U(6), 3),
    Per(S1(27), DF1(0.05)),
    Per(S1(39), DF1(0.05), Def(3)).With(pf::刚毅),
    Per(S1(45), Mhp(20), Def(5)),
    Per(S1(54), Def(10)),
    Per(S1(66), Def(20)),
    Per(S0(55), Heal(3)),
    Per(S0(88), Heal(2)),
    Per(S1(67), Mhp(40), Atk(15)), Capped(S1(67), 10, Heal(3)),
    Per(S1(74), Def(30)),
    Per(S1(75), Atk(40)).Without(pf::战士系), Per(S1(75), Atk(80)).With(pf::战士系),
    Per(S1(88), Def(50)), Per(S1(98), Def(100)),
    Per(S2(8), Def(200)),
    Per(BM(6), Def(50)).SummonScaled(),
    Per(A(4), Def(0.1)).IfBelow(U(9), 5), Per(A(4), Def(1)).If(U(9), 5),
    Per(A(15), Def(0.2)).IfBelow(U(9), 5), Per(A(15), Def(1.5)).If(U(9), 5),
    Per(A(28), Def(0.3)).IfBelow(U(9), 5), Per(A(28), Def(2)).If(U(9), 5),
    Per(A(41), MhpB(3)),
    Per(A(47), DF1(0.02)),
    Per(A(75), DF1(0.03)).With(pf::刚毅),
    Per(A(89), Def(20)), Per(A(102), Def(20)),
    Per(U(4), DF1(0.05)).If(U(5), 6),
    Per(U(9), DF1(0.1)).From(2), Per(U(9), Def(10)).From(7),
    // Defence factor 3 = 1 + 0.01 x the sum of these summons.
    Per(SM(9), DF3(0.01)), Per(SM(19), DF3(0.01)), Per(SM(21), DF3(0.01)),
    Per(SM(26), DF3(0.01)),
    Per(A(81), RdM(20), Def(20)).HardOnly(),
    Per(A(107), Def(50)).HardOnly(),
    Per(P(0), DF2(0.05)).From(6).HardOnly(),
    Per(T(22), DF1(0.1)),
    Per(T(31), Phantom(1)), Once(T(31), Phantom(2)).If(U(15), 8),
    Per(T(18), Eva(1)),
    Per(A(95), Counter(1)),
    Per(A(4), J(10)),
    Per(Z(5), K(300)).From(6),
};

// RowTerms hands out one table per row, so a term that holds for several rows is repeated in each,
// as A(41) and P(0) are here and in kFront; a change has to reach every copy. From is a threshold,
// not an offset: U(2) at 5 gives nothing, at 6 it gives 60. The Once rows of Z(11) stay at 3
// however high the level goes.
constexpr Term kMiddle[] = {
    Per(S1(46), Atk(10), Mhp(10)), Capped(S1(46), 10, Counter(2)),
    Per(S0(88), Heal(2)),
    Per(S1(67), Mhp(30), Atk(15)), Capped(S1(67), 10, Heal(3)),
    Per(S1(75), Atk(40)).Without(pf::战士系), Per(S1(75), Atk(80)).With(pf::战士系),
    Per(A(5), J(15)), Per(A(16), J(15)),
    Per(A(48), J(20)),
    Per(Z(7), J(15), K(15)).From(6),
    Per(U(2), K(10)).From(6),
    Per(A(41), MhpB(3)),
    Per(BM(7), AddAt3(1)),
    Once(Z(11), AddAt3(3)).From(8).HardOnly(),
    Once(Z(11), AddAt(3)).From(3),
    Per(A(82), RdM(15), RdA(5)).HardOnly(),
    Per(P(0), DF2(0.05)).From(6).HardOnly(),
    Once(U(15), Phantom(2)).From(8),
    Per(T(17), AddAt(1)),
    Per(T(18), Eva(1)),
    Per(A(56), Counter(1)),
};

// NotFor(7) withholds A(16) from hero 7 in this row only; the copy in kMiddle has no such
// exception.
constexpr Term kBack[] = {
    Per(S1(47), Atk(20), CritDmg(5)),
    Per(S1(68), Mhp(25), Atk(30)),
    Per(BM(7), AddAt3(1)),
    Per(A(6), J(10), CritDmg(5)),
    Per(A(16), J(15)).NotFor(7),
    Per(U(1), J(10)).From(6),
    Per(A(42), AtkB(3)),
    Per(A(49), K(20)),
    Per(A(83), RdM(10), RdA(10)).HardOnly(),
    Per(T(17), AddAt(1)),
};

// A(93) counts here only after A(94) has a level, whereas kPhysical takes it without a gate. Z(0)
// differs too: here Z(4) must reach 6 and Z(0) may be at any level from 1, there Z(0) itself must
// reach 6.
constexpr Term kMagic[] = {
    Per(S0(25), Atk(10)),
    Per(S0(47), Mhp(10)),
    Per(S1(26), Mhp(10), Atk(20), AddAt(1)),
    Per(S1(50), Atk(15), Mhp(15)), Capped(S1(50), 10, Heal(3)),
    Per(S2(6), Mhp(100), Atk(150), CritDmg(2)),
    Per(A(30), J(15)),
    Per(A(94), J(30)), Per(A(93), K(10)).If(A(94), 1),
    Per(U(4), J(10)).From(6),
    Per(Z(0), J(30)).If(Z(4), 6),
    Per(A(111), RdM(10), RdA(15)).HardOnly(),
};

// A Capped row limits its own effects alone. S2(5) at 12 adds 1800 MHP and 1200 ATK, but counter
// stops at 10.
constexpr Term kPhysical[] = {
    Per(S0(42), Atk(5)),
    Per(S1(25), Atk(15), Mhp(15), Counter(1)),
    Per(S1(49), Atk(30)), Capped(S1(49), 10, Counter(1)),
    Per(S2(5), Mhp(150), Atk(100)), Capped(S2(5), 10, Counter(1)),
    Per(A(29), J(15)),
    Per(A(93), J(20), K(20)),
    Per(Z(0), J(15), K(15)).From(6),
    Per(U(3), K(10)).From(6),
    Per(A(110), RdM(30)).HardOnly(),
};

// HardOnly rows need the pf::Hard bit in the context flags. With it, A(84) at 2 adds 20 Road MHP,
// 10 Road ATK and 40 to the defence coefficient; without it, nothing.
constexpr Term kHeavy[] = {
    Per(S0(82), Mhp(10), Atk(5)),
    Per(S1(23), Mhp(20), Atk(10)),
    Per(S1(55), Mhp(40), Atk(10)),
    Per(A(39), MhpB(3)),
    Per(A(54), K(20)),
    Per(A(68), K(40), Def(10)),
    Per(U(0), K(10)).From(6),
    Per(Z(3), K(30)).From(5),
    Per(U(16), Def(50)).From(4),
    Per(A(84), RdM(10), RdA(5), Def(20)).HardOnly(),
    Per(A(108), RdM(20), RdA(10), Def(30)).HardOnly(),
};

// The counterpart of kHeavy for armour class 0; its Hard rows raise critical damage where the
// heavy ones raise the defence coefficient.
constexpr Term kLight[] = {
    Per(S0(83), Mhp(5), Atk(10)),
    Per(S1(24), Mhp(10), Atk(20)),
    Per(S1(56), Mhp(20), Atk(30)),
    Per(A(40), AtkB(3)),
    Per(A(55), J(10), K(10)),
    Per(A(69), J(20), K(10)),
    Per(U(7), J(10)).From(6),
    Per(Z(2), J(30)).From(5),
    Per(A(85), CritDmg(2), RdM(5), RdA(10)).HardOnly(),
    Per(A(109), CritDmg(2), RdM(15), RdA(15)).HardOnly(),
};

}  // namespace

// Expects the row a hero actually stands in, 1..3. The race positions 4 and 5 name a choice of
// rows and would get the empty table, so they must be resolved beforehand.
const TermTable& RowTerms(int32_t row) {
    switch (row) {
        case 1: return CompiledTerms<kFront>::table;
        case 2: return CompiledTerms<kMiddle>::table;
        case 3: return CompiledTerms<kBack>::table;
        default: return kNoTerms;
    }
}

// The tables are compile-time constants, so the returned reference stays valid for the whole run.
// Compiling a table groups its rows by kind, so their written order is not the order of
// evaluation.
const TermTable& MagicTerms(int32_t magic) {
    if (magic == 1) return CompiledTerms<kMagic>::table;
    if (magic == 0) return CompiledTerms<kPhysical>::table;
    return kNoTerms;
}

// Light armour is an explicit 0; any other value except 1 selects no terms.
const TermTable& ArmourTerms(int32_t heavy) {
    if (heavy == 1) return CompiledTerms<kHeavy>::table;
    if (heavy == 0) return CompiledTerms<kLight>::table;
    return kNoTerms;
}

}  // namespace tq::stats
