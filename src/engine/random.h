#pragma once
#include <cstdint>
#include <random>

namespace tq::engine {

// The engine's plain random range: one per game, seeded from the engine's seed.
// The generator is std::mt19937 (32-bit Mersenne Twister, whose output the standard fixes), and the
// reductions to a range are written here rather than taken from the standard distributions, whose
// results differ between standard libraries; so a seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(uint32_t seed) : gen_(seed) {}

    void Reseed(uint32_t seed) { gen_.seed(seed); }

    // A uniform integer in [min, maxExclusive); min itself when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform float in [min, max], both ends included (also when min > max).
    float Range(float min, float max);
    // A uniform value in [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }
    // The generator's next raw 32-bit output.
    uint32_t Next() { return static_cast<uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

}  // namespace tq::engine
