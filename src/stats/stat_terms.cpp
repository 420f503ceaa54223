/*
 * Reads levels out of the game record and turns rows of stat tables into additions on an array of
 * figures. A StatLevels is built first, for one hero; ApplyTerms then looks up each row's level
 * through it, tests the row's conditions and adds the effects to w. Nothing here clears w, so the
 * caller sets its starting values, and several tables can add to the same array.
 */
#include "stats/stat_terms.h"

#include <algorithm>

namespace tq::stats {

namespace {

void Bind(std::array<const int32_t*, 14>& data, std::array<uint32_t, 14>& size, Src s,
          const Int32Array& a) {
    // Only the address and length are kept, so the record's arrays must stay in place while the
    // StatLevels is in use.
    data[static_cast<size_t>(s)] = a.data();
    size[static_cast<size_t>(s)] = static_cast<uint32_t>(a.size());
}

}  // namespace

StatLevels::StatLevels(const GameData& d, const TreasureEffects& treasure, int32_t heroId)
    : d_(d), treasure_(treasure) {
    static_assert(kArrays == 14);
    Bind(data_, size_, Src::S0, d.SkillLv0);
    Bind(data_, size_, Src::S1, d.SkillLv1);
    Bind(data_, size_, Src::S2, d.SkillLv2);
    Bind(data_, size_, Src::Y, d.YabouLv);
    Bind(data_, size_, Src::R, d.RoadLv);
    Bind(data_, size_, Src::L, d.LeaderLv);
    Bind(data_, size_, Src::A, d.ArtifactsLv);
    Bind(data_, size_, Src::SM, d.SummonLv);
    Bind(data_, size_, Src::BM, d.BlueMagicLv);
    Bind(data_, size_, Src::U, d.UrsaMajorLv);
    Bind(data_, size_, Src::Z, d.ZodiacLv);
    Bind(data_, size_, Src::P, d.PtolemyLv);
    // For a hero id out of range the HK size stays 0, so every hero-skill level reads as 0.
    if (heroId >= 0 && static_cast<size_t>(heroId) < d.HeroSkill.size())
        Bind(data_, size_, Src::HK, d.HeroSkill[static_cast<size_t>(heroId)]);
    for (size_t id = 0; id < base_.size(); ++id) base_[id] = treasure.ItemLv(static_cast<int32_t>(id));
}

int32_t StatLevels::Treasure(int32_t id) const {
    if (id >= 0 && static_cast<size_t>(id) < base_.size()) return base_[static_cast<size_t>(id)];
    return treasure_.ItemLv(id);
}

int32_t StatLevels::Trait(int32_t heroId) const {
    if (heroId < 0 || static_cast<size_t>(heroId) >= d_.HeroSkill.size()) return 0;
    const Int32Array& row = d_.HeroSkill[static_cast<size_t>(heroId)];
    return row.size() > 6 ? row[6] : 0;
}

void ApplyTerms(const TermTable& terms, const TermContext& ctx, double* w) {
    for (const SimpleTerm1& t : terms.one) {
        const int32_t n = ctx.lv(t.src);
        if (n >= t.from) w[t.stat] += t.amount * n;
    }
    for (const SimpleTerm2& t : terms.two) {
        const int32_t n = ctx.lv(t.src);
        if (n < t.from) continue;
        w[t.s0] += t.a0 * n;
        w[t.s1] += t.a1 * n;
    }
    const uint32_t flags = ctx.flags;
    for (const Term& t : terms.general) {
        const int32_t n = ctx.lv(t.src);
        if (n < t.from || n > t.to) continue;
        if ((flags & t.all) != t.all || (flags & t.none) != 0) continue;
        if (t.any != 0 && (flags & t.any) == 0) continue;
        if (t.notHero != 0 && t.notHero == ctx.heroId) continue;
        // Without a gate g stays 0, which would make every Product100 effect 0; that mode needs
        // its gate.
        int32_t g = 0;
        if (t.gate.src != Src::None) {
            g = ctx.lv(t.gate);
            if (g < t.gateMin || g > t.gateMax) continue;
        }
        double m;
        switch (t.mode) {
            case Mode::PerLevel: m = n; break;
            case Mode::Total: m = 1; break;
            case Mode::Capped: m = std::min<int32_t>(n, t.p1); break;
            case Mode::DivCap: m = std::min<int32_t>(n / t.p1, t.p2); break;
            case Mode::CritTo10:
                // Level 13 adds 10 to the first stat and 5 x 13 - 50 = 15 to the second, which
                // thus grows from 0 at level 10.
                w[t.e[0].stat] += std::min(n, 10);
                if (n > 10) w[t.e[1].stat] += 5.0 * n - 50;
                continue;
            case Mode::Product100:
                // Each effect is cut to a whole number by itself: levels 7 and 5 with amount 50
                // give 1750 / 100 = 17. This mode leaves before the scale is applied.
                for (const Eff& e : t.e)
                    if (e.stat != kNoStat)
                        w[e.stat] += static_cast<double>(static_cast<int64_t>(n) * g *
                                                         static_cast<int64_t>(e.amount) / 100);
                continue;
            default: continue;
        }
        m *= ctx.scale[static_cast<size_t>(t.scale)];
        w[t.e[0].stat] += t.e[0].amount * m;
        // Effects are filled from the front: the first empty slot ends the row.
        if (t.e[1].stat == kNoStat) continue;
        w[t.e[1].stat] += t.e[1].amount * m;
        if (t.e[2].stat == kNoStat) continue;
        w[t.e[2].stat] += t.e[2].amount * m;
    }
}

}  // namespace tq::stats
