#include "engine/random.h"

#include <algorithm>

namespace tq::engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely: drop the top partial block of the 2^32 outputs.
    constexpr uint64_t kOutputs = uint64_t{1} << 32;
    const uint64_t limit = kOutputs - kOutputs % span;
    uint64_t x = Next();
    while (x >= limit) x = Next();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(x % span));
}

float Random::Range(float min, float max) {
    const double u = static_cast<double>(Next()) / 4294967295.0;  // [0, 1], both ends reachable
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * u;
    const auto lo = std::min(min, max), hi = std::max(min, max);
    return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace tq::engine
