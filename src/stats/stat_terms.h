#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "core/game_data.h"
#include "stats/treasure_effects.h"

namespace tq::stats {

// Where a level is read from. Each names one array of the record (party skills, trees,
// artifacts, summons, blue magic, special artifacts), the hero's own hero-skill slots (HK),
// the job trait of another hero (HS: HeroSkill[id][6]) or the owned count of a treasure (T).
enum class Src : uint8_t { None, S0, S1, S2, Y, R, L, A, SM, BM, U, Z, P, HK, HS, T, Count };

struct Lv {
    Src src = Src::None;
    int16_t idx = 0;
};

constexpr Lv S0(int i) { return {Src::S0, static_cast<int16_t>(i)}; }
constexpr Lv S1(int i) { return {Src::S1, static_cast<int16_t>(i)}; }
constexpr Lv S2(int i) { return {Src::S2, static_cast<int16_t>(i)}; }
constexpr Lv Y(int i) { return {Src::Y, static_cast<int16_t>(i)}; }
constexpr Lv R(int i) { return {Src::R, static_cast<int16_t>(i)}; }
constexpr Lv L(int i) { return {Src::L, static_cast<int16_t>(i)}; }
constexpr Lv A(int i) { return {Src::A, static_cast<int16_t>(i)}; }
constexpr Lv SM(int i) { return {Src::SM, static_cast<int16_t>(i)}; }
constexpr Lv BM(int i) { return {Src::BM, static_cast<int16_t>(i)}; }
constexpr Lv U(int i) { return {Src::U, static_cast<int16_t>(i)}; }
constexpr Lv Z(int i) { return {Src::Z, static_cast<int16_t>(i)}; }
constexpr Lv P(int i) { return {Src::P, static_cast<int16_t>(i)}; }
constexpr Lv HK(int i) { return {Src::HK, static_cast<int16_t>(i)}; }
constexpr Lv HS(int i) { return {Src::HS, static_cast<int16_t>(i)}; }
constexpr Lv T(int i) { return {Src::T, static_cast<int16_t>(i)}; }

// Party make-up bits (the presence flags of the global multipliers) and the difficulty bit.
namespace pf {
inline constexpr uint32_t 战士 = 1u << 0;
inline constexpr uint32_t 盗贼 = 1u << 1;
inline constexpr uint32_t 黑魔 = 1u << 2;
inline constexpr uint32_t 白魔 = 1u << 3;
inline constexpr uint32_t 武斗家系 = 1u << 4;
inline constexpr uint32_t 干扰 = 1u << 5;
inline constexpr uint32_t 诗人 = 1u << 6;
inline constexpr uint32_t 乐理 = 1u << 7;
inline constexpr uint32_t 龙骑 = 1u << 8;
inline constexpr uint32_t 附魔 = 1u << 9;
inline constexpr uint32_t 时魔 = 1u << 10;
inline constexpr uint32_t 赤魔 = 1u << 11;
inline constexpr uint32_t 刚毅 = 1u << 12;
inline constexpr uint32_t 巫师 = 1u << 13;
inline constexpr uint32_t 牧师 = 1u << 14;
inline constexpr uint32_t 占星 = 1u << 15;
inline constexpr uint32_t 预言 = 1u << 16;
inline constexpr uint32_t 明星 = 1u << 17;
inline constexpr uint32_t 猎人 = 1u << 18;
inline constexpr uint32_t 贤者 = 1u << 19;
inline constexpr uint32_t 圣歌 = 1u << 20;
inline constexpr uint32_t 战士系 = 1u << 21;
inline constexpr uint32_t 盗贼系 = 1u << 22;
inline constexpr uint32_t 枪兵系 = 1u << 23;
inline constexpr uint32_t Hard = 1u << 24;
}  // namespace pf

// How a source's level n turns into the multiplier of each effect amount.
enum class Mode : uint8_t {
    PerLevel,    // n
    Total,       // 1 (once the level reaches `from`)
    Capped,      // min(n, p1)
    DivCap,      // min(n div p1, p2)
    CritTo10,    // effect 0 + min(n, 10); above 10 effect 1 + 5n - 50 (amounts unused)
    Product100,  // (n x gate level x amount) div 100, per effect
};

// Extra factor on every amount of a term.
enum class Scale : uint8_t { None, Road, Summon, Count };

// Every array a term writes into has kStatSlots entries. The last one is the sink: a row whose
// column has no effect (as one base job's star weapon at level 9) writes its 0 there.
inline constexpr size_t kStatSlots = 32;
inline constexpr uint8_t kNoStat = kStatSlots - 1;

struct Eff {
    uint8_t stat = kNoStat;
    double amount = 0;
};

inline constexpr int16_t kNoLimit = std::numeric_limits<int16_t>::max();

// One row of a stat table: a source level, the range of levels it applies at, the party and
// difficulty it needs, an optional gate on a second level, and up to three effects.
struct Term {
    Lv src;
    int16_t from = 1;
    int16_t to = kNoLimit;
    uint32_t all = 0;   // every one of these bits must be set
    uint32_t any = 0;   // at least one of these bits, when not 0
    uint32_t none = 0;  // none of these bits
    Lv gate;            // when set, its level must lie in gateMin..gateMax
    int16_t gateMin = 0;
    int16_t gateMax = kNoLimit;
    int8_t notHero = 0;  // a hero id this row never applies to
    Mode mode = Mode::PerLevel;
    int16_t p1 = 0;
    int16_t p2 = kNoLimit;
    Scale scale = Scale::None;
    Eff e[3] = {};

    constexpr Term From(int l) const { Term t = *this; t.from = static_cast<int16_t>(l); return t; }
    constexpr Term Upto(int l) const { Term t = *this; t.to = static_cast<int16_t>(l); return t; }
    constexpr Term With(uint32_t bits) const { Term t = *this; t.all |= bits; return t; }
    constexpr Term AnyOf(uint32_t bits) const { Term t = *this; t.any |= bits; return t; }
    constexpr Term Without(uint32_t bits) const { Term t = *this; t.none |= bits; return t; }
    constexpr Term HardOnly() const { return With(pf::Hard); }
    // The gate level must be at least `min`.
    constexpr Term If(Lv g, int min) const {
        Term t = *this;
        t.gate = g;
        t.gateMin = static_cast<int16_t>(min);
        return t;
    }
    // The gate level must be below `limit`.
    constexpr Term IfBelow(Lv g, int limit) const {
        Term t = *this;
        t.gate = g;
        t.gateMin = std::numeric_limits<int16_t>::min();
        t.gateMax = static_cast<int16_t>(limit - 1);
        return t;
    }
    constexpr Term Road() const { Term t = *this; t.scale = Scale::Road; return t; }
    constexpr Term SummonScaled() const { Term t = *this; t.scale = Scale::Summon; return t; }
    constexpr Term NotFor(int heroId) const { Term t = *this; t.notHero = static_cast<int8_t>(heroId); return t; }
};

constexpr Term Per(Lv src, Eff a, Eff b = {}, Eff c = {}) {
    Term t;
    t.src = src;
    t.e[0] = a;
    t.e[1] = b;
    t.e[2] = c;
    return t;
}
constexpr Term Once(Lv src, Eff a, Eff b = {}, Eff c = {}) {
    Term t = Per(src, a, b, c);
    t.mode = Mode::Total;
    return t;
}
constexpr Term Capped(Lv src, int cap, Eff a, Eff b = {}) {
    Term t = Per(src, a, b);
    t.mode = Mode::Capped;
    t.p1 = static_cast<int16_t>(cap);
    return t;
}
constexpr Term DivCap(Lv src, int divisor, int cap, Eff a) {
    Term t = Per(src, a);
    t.mode = Mode::DivCap;
    t.p1 = static_cast<int16_t>(divisor);
    t.p2 = static_cast<int16_t>(cap);
    return t;
}
// Critical rate + the level up to 10; above 10 critical damage + 5 per level - 50.
constexpr Term CritTo10(Lv src, uint8_t critStat, uint8_t critDmgStat) {
    Term t = Per(src, {critStat, 1}, {critDmgStat, 5});
    t.mode = Mode::CritTo10;
    return t;
}
// (level x other level x amount) div 100, when both levels are at least 1.
constexpr Term Product100(Lv src, Lv other, Eff a, Eff b = {}) {
    Term t = Per(src, a, b);
    t.mode = Mode::Product100;
    return t.If(other, 1);
}

// The levels of one record, read the way every stat term reads them: an index past the end of
// an array (a record from an older save) counts as level 0. Treasure levels come from the
// treasure manager (Treasure::ItemLv, through TreasureEffects).
class StatLevels {
public:
    StatLevels(const GameData& d, const TreasureEffects& treasure, int32_t heroId);

    int32_t operator()(Lv l) const {
        const auto s = static_cast<size_t>(l.src);
        if (s < kArrays) {
            const auto i = static_cast<uint32_t>(l.idx);
            return i < size_[s] ? data_[s][i] : 0;
        }
        return l.src == Src::HS ? Trait(l.idx) : Treasure(l.idx);
    }
    int32_t Treasure(int32_t id) const;
    int32_t Trait(int32_t heroId) const;
    const GameData& data() const { return d_; }
    const TreasureEffects& treasure() const { return treasure_; }

private:
    static constexpr size_t kArrays = static_cast<size_t>(Src::HK) + 1;
    const GameData& d_;
    const TreasureEffects& treasure_;
    std::array<const int32_t*, kArrays> data_{};
    std::array<uint32_t, kArrays> size_{};
    // Levels of treasures 0..33, read once (the map lookup is the slow part).
    std::array<int32_t, 34> base_{};
};

// Everything a term's condition and scale can depend on besides levels.
struct TermContext {
    const StatLevels& lv;
    uint32_t flags = 0;  // pf bits of the party, plus pf::Hard
    int32_t heroId = 0;
    std::array<double, static_cast<size_t>(Scale::Count)> scale{1, 1, 1};
};

// A row with no condition but its source's first level, no scale and a per-level amount: most
// rows are of this kind, and they get a loop of their own.
struct SimpleTerm1 {
    Lv src;
    int16_t from = 1;
    uint8_t stat = kNoStat;
    double amount = 0;
};
struct SimpleTerm2 {
    Lv src;
    int16_t from = 1;
    uint8_t s0 = kNoStat, s1 = kNoStat;
    double a0 = 0, a1 = 0;
};

// A table as the evaluator reads it: its simple rows with one and with two effects, and every
// other row. Built from a Term table at compile time (CompiledTerms).
struct TermTable {
    std::span<const SimpleTerm1> one;
    std::span<const SimpleTerm2> two;
    std::span<const Term> general;
};

constexpr int SimpleEffects(const Term& t) {
    if (t.mode != Mode::PerLevel || t.scale != Scale::None || t.to != kNoLimit || t.all != 0 ||
        t.any != 0 || t.none != 0 || t.gate.src != Src::None || t.notHero != 0 ||
        t.e[2].stat != kNoStat)
        return 0;
    return t.e[1].stat == kNoStat ? 1 : 2;
}

template <const auto& Rows>
struct CompiledTerms {
    static constexpr size_t Count(int kind) {
        size_t n = 0;
        for (const Term& t : Rows)
            if (SimpleEffects(t) == kind) ++n;
        return n;
    }
    static constexpr std::array<SimpleTerm1, Count(1)> one = [] {
        std::array<SimpleTerm1, Count(1)> out{};
        size_t i = 0;
        for (const Term& t : Rows)
            if (SimpleEffects(t) == 1) out[i++] = {t.src, t.from, t.e[0].stat, t.e[0].amount};
        return out;
    }();
    static constexpr std::array<SimpleTerm2, Count(2)> two = [] {
        std::array<SimpleTerm2, Count(2)> out{};
        size_t i = 0;
        for (const Term& t : Rows)
            if (SimpleEffects(t) == 2)
                out[i++] = {t.src, t.from, t.e[0].stat, t.e[1].stat, t.e[0].amount,
                            t.e[1].amount};
        return out;
    }();
    static constexpr std::array<Term, Count(0)> general = [] {
        std::array<Term, Count(0)> out{};
        size_t i = 0;
        for (const Term& t : Rows)
            if (SimpleEffects(t) == 0) out[i++] = t;
        return out;
    }();
    static constexpr TermTable table{one, two, general};
};

inline constexpr TermTable kNoTerms{};

// Adds the effects of every applicable row to w (indexed by the rows' stat numbers; kStatSlots
// entries).
void ApplyTerms(const TermTable& terms, const TermContext& ctx, double* w);

}  // namespace tq::stats
