// The price of an artifact's next level, read from the schedules of artifact_price_tables.cpp.
// Plain arithmetic: the artifact screen prices every row it shows on every tick.
#include "upgrades/artifact_catalogue.h"

namespace tq {

namespace {

// The rise counts from the band's own first level: with start 100 and step 20, level 23 of the
// band beginning at 20 costs 100 + 3 * 20 = 160.
int64_t InBand(StoneBand band, int32_t firstLevel, int32_t L) {
    return band.start + static_cast<int64_t>(L - firstLevel) * band.step;
}

}  // namespace

// Linear search with both ends of a group inclusive; if ranges overlapped, the earlier table entry
// would win.
const ArtifactPricing* ArtifactPricingOf(int32_t ID) {
    for (const ArtifactPricing& p : ArtifactPricings())
        if (ID >= p.first && ID <= p.last) return &p;
    return nullptr;
}

const SpecialPricing* SpecialPricingOf(int32_t ID, int32_t type) {
    for (const SpecialPricing& p : SpecialPricings())
        if (p.type == type && ID >= p.first && ID <= p.last) return &p;
    return nullptr;
}

// L is the level already held, so level 0 prices the first purchase and L == maxLevel has no
// price. A group with maxLevel 10 returns early from L = 10 on and so reads only bands[0].
CurrencyPrice ArtifactPrice(int32_t ID, int32_t L, int32_t Y) {
    const ArtifactPricing* p = ArtifactPricingOf(ID);
    if (!p || L < 0 || L >= p->maxLevel) return {};
    if (L < 50) {
        const int32_t band = L / 10;
        return {InBand(p->bands[static_cast<size_t>(band)], band * 10, L), p->kind};
    }
    // A break-through level belongs to no band. With Y too low the result is the same empty price
    // as at the maximum, and currency::Pay refuses it.
    if (L == 50) return Y >= kBreakThrough50Y ? p->level50 : CurrencyPrice{};
    if (L < 60) return {InBand(p->band51, 51, L), p->kind};
    if (L == 60) return Y >= kBreakThrough60Y ? p->level60 : CurrencyPrice{};
    return {InBand(p->band61, 61, L), p->kind};
}

CurrencyPrice ArtifactSPPrice(int32_t ID, int32_t type, int32_t L, int32_t Y) {
    const SpecialPricing* p = SpecialPricingOf(ID, type);
    if (!p || L < 0 || L >= p->maxLevel) return {};
    const SpecialStep& step = p->steps[static_cast<size_t>(L)];
    if (Y < step.needY) return {};
    return {step.amount, step.code};
}

int32_t ArtifactMaxLevel(int32_t ID) {
    const ArtifactPricing* p = ArtifactPricingOf(ID);
    return p ? p->maxLevel : 0;
}

int32_t ArtifactSPMaxLevel(int32_t ID, int32_t type) {
    const SpecialPricing* p = SpecialPricingOf(ID, type);
    return p ? p->maxLevel : 0;
}

const Int32Array& SpecialLevels(const GameData& d, int32_t type) {
    switch (type) {
        case 1: return d.UrsaMajorLv;
        case 2: return d.ZodiacLv;
        default: return d.PtolemyLv;
    }
}

Int32Array& SpecialLevels(GameData& d, int32_t type) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Dropping const again is sound because d arrived non-const.
    return const_cast<Int32Array&>(SpecialLevels(static_cast<const GameData&>(d), type));
}

}  // namespace tq
