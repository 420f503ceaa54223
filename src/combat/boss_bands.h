#pragma once
#include <cstdint>
#include <span>

namespace tq {

// A run of boss levels whose value is base + step x (level - first), or, when `listed` is not
// empty, listed[level - first].
struct LevelBand {
    int32_t first;
    int32_t last;
    double base;
    double step;
    std::span<const double> listed = {};
};

// A run of boss levels sharing one value.
template <class T>
struct ValueBand {
    int32_t first;
    int32_t last;
    T value;
};

struct CriticalValues {
    int32_t CriticalDEF;
    int32_t CriticalDMGDown;
};

// The band holding `level`, or nullptr. Bands are few and sorted; a scan is all it takes.
template <class Band>
constexpr const Band* FindBand(std::span<const Band> bands, int64_t level) {
    for (const Band& b : bands)
        if (level >= b.first && level <= b.last) return &b;
    return nullptr;
}

// The value of the band holding `level`, where a level past the last band takes the last one
// (and one before the first, the first): a level from an edited save may be anything.
template <class T>
constexpr const T& NearestBandValue(std::span<const ValueBand<T>> bands, int64_t level) {
    const int64_t inside = level < bands.front().first ? bands.front().first
                           : level > bands.back().last ? bands.back().last
                                                       : level;
    return FindBand(bands, inside)->value;
}

constexpr double BandValue(const LevelBand& b, int64_t level) {
    const int64_t k = level - b.first;
    return b.listed.empty() ? b.base + b.step * static_cast<double>(k)
                            : b.listed[static_cast<size_t>(k)];
}

// A level ending in 6, the single-target level of its ten, blunts criticals harder: 20 more
// critical defence and half again the critical damage reduction.
constexpr CriticalValues SixthLevelCritical(CriticalValues c) {
    return {c.CriticalDEF + 20, c.CriticalDMGDown * 3 / 2};
}

}  // namespace tq
