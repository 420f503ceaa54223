// The hero block: the terms of each single hero, run after its base job block. Set(...) grants
// are counted from the value at the start of the block (a later Set of the same figure replaces
// an earlier one); More(...) adds to the current value, as do all grants on the zones, defence
// factor 1 and phantom keep. Rows run in the order listed. HK(6) is the hero's own job trait.
#include <array>

#include "stats/hero_stat_tables.h"

namespace tq::stats {

namespace {

// The amount half of a grant, worth ka x min(level a, cap) + kb x level b + c. The helpers below
// fill in the parts they need, and the zero factors make the unused parts count for nothing. Grant
// then copies the result field by field into a HeroGrant, so a new member here has to be copied
// there as well.
struct Amt {
    Lv a = {};
    double ka = 0;
    int16_t cap = kNoLimit;
    Lv b = {};
    double kb = 0;
    double c = 0;
};

constexpr Amt N(double c) { return {.c = c}; }
constexpr Amt Times(double k, Lv a) { return {.a = a, .ka = k}; }
// The cap limits the level, before k multiplies it: MinOf(S1(13), 10, 3) stops growing at level 10
// with an amount of 30, not 10.
constexpr Amt MinOf(Lv a, int cap, double k = 1) {
    return {.a = a, .ka = k, .cap = static_cast<int16_t>(cap)};
}
// Works on its own copy of x and fills the single second-level slot, so a nested Plus would
// replace the first added level. The added level is not subject to x's cap.
constexpr Amt Plus(Amt x, Lv b) { x.b = b; x.kb = 1; return x; }
// Lowers the constant, which shifts where a grant begins to count. Minus(Trait(2), 20) gated from
// trait level 11 gives 2 at level 11 and 4 at level 12; without the gate, lower levels would give
// a negative amount.
constexpr Amt Minus(Amt x, double c) { x.c -= c; return x; }

// Leaves the gate fields at their defaults; a condition is attached afterwards by calling If on
// the result, which returns a changed copy.
constexpr HeroGrant Grant(int hero, uint8_t stat, bool fromStart, Amt m) {
    HeroGrant g;
    g.hero = static_cast<int8_t>(hero);
    g.stat = stat;
    g.fromStart = fromStart;
    g.a = m.a;
    g.ka = m.ka;
    g.capA = m.cap;
    g.b = m.b;
    g.kb = m.kb;
    g.c = m.c;
    return g;
}
// A Set also discards what an earlier More added to the same figure, and it replaces even when its
// own amount is smaller or zero. For that reason a More meant to stack on a Set is listed after
// it, as with hero 24's critical rate.
constexpr HeroGrant Set(int hero, uint8_t stat, Amt m) { return Grant(hero, stat, true, m); }
constexpr HeroGrant More(int hero, uint8_t stat, Amt m) { return Grant(hero, stat, false, m); }

constexpr Lv kTrait = HK(6);
constexpr Amt Trait(double k = 1) { return Times(k, kTrait); }

using namespace hs;

// Row order carries meaning twice: hero ids must ascend for the slices below, and within a hero a
// later Set wins. Tiers use either separate ranges, such as levels 2 to 3 and then 4 upward, or a
// higher tier listed later. Where a trait feeds evasion up to 10 and phantom keep from 11, trait
// level 14 gives 10 evasion and 4 phantom keep.
constexpr HeroGrant kGrants[] = {
    // 3 弓箭手
    Set(3, Crit, Trait()),
    // 4 枪兵
    More(4, AtkEx, Trait(2)), More(4, MhpEx, Trait(2)),
    // 6 骑士
    More(6, DefF1, Trait(0.1)),
    // 9 狂战士
    Set(9, CritDmg, Times(5, S1(8))), More(9, AtkEx, Trait(2)), More(9, MhpEx, Trait(2)),
    // 10 刺手
    Set(10, Crit, Plus(Times(1, S1(9)), kTrait)), Set(10, Evasion, Times(1, S0(31))),
    // 11 诗人
    Set(11, Crit, MinOf(S0(7), 10)),
    // 12 龙骑兵
    Set(12, Crit, MinOf(S0(53), 10)), More(12, MhpSK, Times(10, S1(11))),
    // 13 时魔法师
    Set(13, Crit, MinOf(S0(73), 10)), Set(13, AddAt, MinOf(S1(12), 10)),
    // 14 重骑士
    More(14, MhpSK, Times(10, S0(80))), Set(14, DefCoef, Times(0.2, S0(80))),
    Set(14, Healed, MinOf(S1(13), 10, 3)), More(14, MhpEx, Trait(4)),
    // 15 赤魔法师
    More(15, AtkSK, Times(10, S0(86))), More(15, MhpSK, Times(10, S0(86))),
    Set(15, CritDmg, Times(10, S0(86))),
    More(15, AtkEx, Minus(Trait(2), 20)).If(kTrait, 11),
    More(15, MhpEx, Minus(Trait(2), 20)).If(kTrait, 11),
    // 16 武僧
    Set(16, Healed, MinOf(S1(15), 10, 3)), Set(16, Evasion, Times(1, S0(31))),
    Set(16, Evasion, MinOf(kTrait, 10)), More(16, Phantom, Minus(Trait(), 10)).If(kTrait, 11),
    // 17 武士
    More(17, MhpSK, Times(10, S1(8))), Set(17, Crit, N(10)).If(U(0), 2),
    Set(17, DefCoef, N(10)).If(U(0), 2), Set(17, Healed, N(25)).If(U(0), 4),
    More(17, MhpEx, Trait(4)),
    // 18 舞者
    Set(18, AddAt, N(10)).If(U(1), 2, 3), Set(18, Evasion, N(10)).If(U(1), 2, 3),
    Set(18, AddAt, N(15)).If(U(1), 4), Set(18, Evasion, N(15)).If(U(1), 4),
    Set(18, Evasion, Times(1, S1(9))), Set(18, Evasion, MinOf(kTrait, 10)),
    More(18, Phantom, Minus(Trait(), 10)).If(kTrait, 11),
    // 19 机工师
    Set(19, AddAt, Trait()), More(19, AddAt, N(20)).If(U(2), 2), More(19, MhpY, N(100)).If(U(2), 4),
    // 20 天马骑士
    Set(20, AddAt, N(10)).If(U(3), 2, 3), Set(20, Evasion, N(10)).If(U(3), 2, 3),
    Set(20, AddAt, N(15)).If(U(3), 4), Set(20, Evasion, N(15)).If(U(3), 4),
    Set(20, CritDmg, Times(5, S1(11))), Set(20, Evasion, MinOf(kTrait, 10)),
    More(20, Phantom, Minus(Trait(), 10)).If(kTrait, 11),
    // 21 巫师
    Set(21, Crit, N(10)).If(U(4), 2), Set(21, Evasion, N(10)).If(U(4), 2),
    Set(21, CritDmg, N(100)).If(U(4), 4),
    // 22 瓦尔基里: the extra zone follows the trait of hero 20
    Set(22, Evasion, MinOf(S1(13), 10)), More(22, Evasion, N(10)).If(U(5), 2),
    Set(22, DefCoef, N(10)).If(U(5), 2), Set(22, Healed, N(25)).If(U(5), 4),
    More(22, AtkEx, Times(2, HS(20))), More(22, MhpEx, Times(2, HS(20))),
    // 23 牧师
    Set(23, Evasion, N(10)).If(U(6), 2), Set(23, DefCoef, N(10)).If(U(6), 2),
    Set(23, Healed, N(25)).If(U(6), 4), More(23, MhpEx, Trait(4)),
    // 24 拳斗士
    Set(24, Crit, MinOf(S1(15), 10)), More(24, Crit, N(10)).If(U(7), 2),
    Set(24, Evasion, N(10)).If(U(7), 2), Set(24, AddAt, N(10)).If(U(7), 4),
    // 25 战斗大师
    Set(25, CritDmg, Times(5, S1(8))), Set(25, Evasion, N(30)).If(Z(0), 4),
    Set(25, AddAt, N(10)).If(Z(0), 4), Set(25, Crit, N(10)).If(Z(0), 7),
    Set(25, CritDmg, N(100)).If(Z(0), 7), More(25, AtkEx, Trait(2)), More(25, MhpEx, Trait(2)),
    // 26 忍者
    Set(26, Crit, Times(1, S1(9))), Set(26, Crit, N(10)).If(Z(1), 4),
    Set(26, AddAt, N(10)).If(Z(1), 4), Set(26, Evasion, N(10)).If(Z(1), 7),
    Set(26, CritDmg, N(100)).If(Z(1), 7), Set(26, Evasion, MinOf(kTrait, 10)),
    More(26, Phantom, Minus(Trait(), 10)).If(kTrait, 11),
    // 27 元素弓
    Set(27, Crit, N(10)).If(Z(2), 4), Set(27, Evasion, N(10)).If(Z(2), 4),
    Set(27, AddAt, N(10)).If(Z(2), 7), Set(27, CritDmg, N(100)).If(Z(2), 7),
    Set(27, Crit, Trait()),
    // 28 沙罗曼达
    More(28, MhpSK, Times(10, S1(11))), Set(28, Counter, N(30)).If(Z(3), 4),
    Set(28, Crit, N(10)).If(Z(3), 4), Set(28, Counter, Trait(4)),
    Set(28, DefCoef, N(200)).If(Z(3), 7),
    // 29 魔剑士
    Set(29, AddAt, MinOf(S1(12), 10)), More(29, AddAt, N(10)).If(Z(4), 4),
    Set(29, Evasion, N(10)).If(Z(4), 4), Set(29, CritDmg, N(100)).If(Z(4), 7),
    Set(29, Counter, N(30)).If(Z(4), 7), Set(29, AddAt, Trait()),
    // 30 白骑士
    Set(30, Healed, MinOf(S1(13), 10, 3)), More(30, DefF1, N(0.5)).If(Z(5), 4),
    More(30, Healed, N(30)).If(Z(5), 4), Set(30, DefCoef, N(200)).If(Z(5), 7),
    More(30, MhpEx, Trait(4)),
    // 31 占星师
    Set(31, Healed, N(30)).If(Z(6), 7), Set(31, Evasion, N(10)).If(Z(6), 7),
    // 32 明星
    Set(32, Evasion, MinOf(S1(15), 10)), More(32, Evasion, N(10)).If(Z(7), 4),
    Set(32, AddAt, N(10)).If(Z(7), 4), Set(32, Crit, N(10)).If(Z(7), 7),
    Set(32, CritDmg, N(100)).If(Z(7), 7),
    // 33 装甲兵
    Set(33, Healed, N(60)).If(P(0), 2), More(33, DefF1, N(0.5)).If(P(0), 4),
    Set(33, DefCoef, N(300)).If(P(0), 4), Set(33, CritDmg, N(100)).If(P(0), 7),
    Set(33, Counter, N(30)).If(P(0), 7), More(33, DefF1, Trait(0.1)),
    // 34 海贼
    Set(34, AddAt, N(10)).If(P(1), 2), Set(34, Counter, N(30)).If(P(1), 2),
    Set(34, Crit, N(20)).If(P(1), 4), Set(34, Evasion, N(10)).If(P(1), 7),
    Set(34, CritDmg, N(100)).If(P(1), 7), Set(34, Crit, Trait()),
    // 35 猎人
    Set(35, AddAt, N(10)).If(P(2), 2), Set(35, Evasion, N(10)).If(P(2), 2, 3),
    Set(35, Evasion, N(20)).If(P(2), 4), Set(35, Crit, N(10)).If(P(2), 4, 6),
    Set(35, Crit, N(20)).If(P(2), 7), Set(35, CritDmg, N(100)).If(P(2), 7),
    // 36 魔枪
    Set(36, AddAt, N(20)).If(P(3), 2), Set(36, Crit, N(20)).If(P(3), 4),
    Set(36, Evasion, N(10)).If(P(3), 7), Set(36, CritDmg, N(100)).If(P(3), 7),
    Set(36, AddAt, Trait()),
    // 37 贤者
    Set(37, AddAt, N(20)).If(P(4), 2), Set(37, Evasion, N(20)).If(P(4), 4),
    Set(37, Crit, N(10)).If(P(4), 7), Set(37, CritDmg, N(100)).If(P(4), 7),
    // 38 将军
    Set(38, Healed, N(60)).If(P(5), 2), Set(38, Crit, N(20)).If(P(5), 4),
    More(38, DefF1, N(0.5)).If(P(5), 7), Set(38, CritDmg, N(100)).If(P(5), 7),
    Set(38, Counter, Trait(5)),
    // 39 圣歌
    Set(39, AddAt, Trait()), More(39, AddAt, N(10)).If(P(6), 4),
    Set(39, Healed, N(50)).If(P(6), 7), Set(39, Evasion, N(20)).If(P(6), 2),
    // 40 力士
    Set(40, Evasion, N(10)).If(P(7), 2), Set(40, Healed, N(30)).If(P(7), 2),
    More(40, DefF1, N(1)).If(P(7), 4), Set(40, DefCoef, N(300)).If(P(7), 4),
    Set(40, Crit, N(10)).If(P(7), 7), Set(40, CritDmg, N(100)).If(P(7), 7),
};

constexpr size_t kGrantCount = std::size(kGrants);

// Start of each hero's grants in kGrants (the table is ordered by hero id).
constexpr std::array<uint16_t, 42> kStart = [] {
    // Holds entries 0 to 41 although the highest hero id is 40, because the end of a hero's slice
    // is read from the entry of the next id.
    std::array<uint16_t, 42> start{};
    size_t i = 0;
    // The row index i is never reset, so each entry is the first row whose hero id is at least h.
    // Hero 4 owns rows 1 and 2, and heroes 5 and 6 both start at row 3, which makes hero 5's slice
    // empty. Entry 41 runs to the end of the table and closes hero 40's slice.
    for (int h = 0; h <= 41; ++h) {
        while (i < kGrantCount && kGrants[i].hero < h) ++i;
        start[static_cast<size_t>(h)] = static_cast<uint16_t>(i);
    }
    return start;
}();

constexpr bool Ordered() {
    // Compares each row with the one before it; equal ids pass, since a hero usually has several
    // rows.
    for (size_t i = 1; i < kGrantCount; ++i)
        if (kGrants[i].hero < kGrants[i - 1].hero) return false;
    return true;
}
// Stops the build on a misplaced row. ApplyHeroBlock does not look at a grant's hero field, so a
// row out of order would end up in another hero's slice and be applied to that hero.
static_assert(Ordered(), "hero block grants must be listed by hero id");

}  // namespace

// The range check keeps both kStart lookups, heroId and heroId + 1, inside the array. The span
// points into the constant table, so callers can keep it without owning anything.
std::span<const HeroGrant> HeroBlockGrants(int32_t heroId) {
    if (heroId < 1 || heroId > 40) return {};
    const size_t begin = kStart[static_cast<size_t>(heroId)];
    const size_t end = kStart[static_cast<size_t>(heroId) + 1];
    return std::span<const HeroGrant>(kGrants).subspan(begin, end - begin);
}

}  // namespace tq::stats
