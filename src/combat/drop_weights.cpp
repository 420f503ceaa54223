// The drop weight table: level bands of each difficulty with the weight of each tome stone kind.
// A weight of kDetector + i reads "min(base + 5 x level of detector artifact i, cap)".
#include "combat/drop_weights.h"

#include <algorithm>

namespace tq {

namespace {

struct Weight {
    int32_t base = 0;
    int32_t detector = 0;  // artifact whose level raises the weight, 0 for a fixed weight
    int32_t cap = 0;
};

struct Band {
    int64_t from, to;  // levels, both included
    std::array<Weight, 7> w;
};

constexpr int64_t kAny = INT64_MAX;

// The detectors: 仿古探测仪 (11), 杰作探测仪 (24), 铁匠探测仪 (43), 阿修罗探测仪 (58).
constexpr Band kNormal[] = {
    {1, 5, {}},
    {6, 39, {{{100}}}},
    {40, 40, {{{0}, {100}}}},
    {41, 60, {{{100}, {30, 11, 400}}}},
    {61, 80, {{{70}, {60, 11, 400}}}},
    {81, 99, {{{50}, {80, 11, 400}}}},
    {100, 100, {{{0}, {0}, {100}}}},
    {101, 129, {{{30}, {70}, {30, 24, 300}}}},
    {130, 249, {{{20}, {40}, {60, 24, 300}}}},
    {250, 250, {{{0}, {0}, {0}, {100}}}},
    {251, 399, {{{0}, {30}, {70}, {30, 43, 300}}}},
    {400, 400, {{{0}, {0}, {0}, {0}, {100}}}},
    {401, kAny, {{{0}, {0}, {30}, {70}, {30, 58, 300}}}},
};

constexpr Band kHard[] = {
    {INT64_MIN, 50, {{{30}, {30}, {40}}}},
    {51, 100, {{{0}, {0}, {10}, {40}, {50}}}},
    {101, 149, {{{0}, {0}, {10}, {20}, {70}}}},
    {150, 150, {{{0}, {0}, {0}, {0}, {0}, {100}}}},
    {151, 200, {{{0}, {0}, {0}, {20}, {40}, {40}}}},
    {201, 250, {{{0}, {0}, {0}, {10}, {40}, {50}}}},
    {251, 349, {{{0}, {0}, {0}, {10}, {30}, {60}}}},
    {350, 350, {{{0}, {0}, {0}, {0}, {0}, {0}, {100}}}},
    {351, kAny, {{{0}, {0}, {0}, {0}, {20}, {40}, {40}}}},
};

template <size_t N>
const Band* Find(const Band (&bands)[N], int64_t L) {
    for (const Band& b : bands)
        if (L >= b.from && L <= b.to) return &b;
    return nullptr;
}

}  // namespace

std::array<int32_t, 8> DropWeightsFor(const GameData& d, int64_t L) {
    std::array<int32_t, 8> out{};
    if (d.Round < 2) return out;
    const Band* band = d.Hard == 0 ? Find(kNormal, L) : d.Hard == 1 ? Find(kHard, L) : nullptr;
    if (!band) return out;
    for (size_t k = 0; k < 7; ++k) {
        const Weight& w = band->w[k];
        int32_t value = w.base;
        if (w.detector > 0) {
            const int64_t raised = w.base + 5 * static_cast<int64_t>(d.ArtifactsLv[static_cast<size_t>(w.detector)]);
            value = static_cast<int32_t>(std::min<int64_t>(raised, w.cap));
        }
        out[k + 1] = value;
    }
    return out;
}

}  // namespace tq
