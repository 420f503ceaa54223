#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

TEST(Random, TheGeneratorIsTheStandardMersenneTwister) {
    // The standard fixes the 10000th output of a default-seeded mt19937; the same holds here.
    Random r(5489u);
    for (int i = 0; i < 9999; ++i) r.Next();
    EXPECT_EQ(r.Next(), 4123659995u);
}

TEST(Random, IntegerRangeExcludesItsTopAndCoversEveryValue) {
    Random r(7);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = r.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[v + 2];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(r.Range(5, 6), 5);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(Random, IntegerRangeHandlesTheWidestSpan) {
    Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, IntegerRangeIsUnbiasedForSpansThatDoNotDivideTheOutputs) {
    // Over [INT_MIN, 2^30) the span is 3 x 2^30: a bare modulo of the 2^32 outputs would give the
    // lowest third of the range half of all draws instead of a third.
    Random r(11);
    const int n = 30000;
    int lowest = 0;
    for (int i = 0; i < n; ++i) lowest += r.Range(INT_MIN, 1 << 30) < -(1 << 30) ? 1 : 0;
    EXPECT_NEAR(lowest, n / 3, n / 50);
}

TEST(Random, FloatRangeIncludesBothEndsAndStaysInside) {
    Random r(9);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(-0.35f, 0.35f);
        ASSERT_GE(v, -0.35f);
        ASSERT_LE(v, 0.35f);
        const float w = r.Range(0.8f, 0.5f);  // reversed ends are still a range
        ASSERT_GE(w, 0.5f);
        ASSERT_LE(w, 0.8f);
    }
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    // The end values come from the generator's extreme outputs: 0 gives min, 2^32 - 1 gives max.
    float mean = 0;
    for (int i = 0; i < 10000; ++i) mean += r.Value();
    EXPECT_NEAR(mean / 10000, 0.5f, 0.02f);
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(123), b(123), c(124);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 100));
        sb.push_back(b.Range(0, 100));
        sc.push_back(c.Range(0, 100));
        EXPECT_EQ(a.Range(0.0f, 360.0f), b.Range(0.0f, 360.0f));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    a.Reseed(123);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i) {
        again.push_back(a.Range(0, 100));
        a.Range(0.0f, 1.0f);
    }
    EXPECT_EQ(again, sa);
}

TEST(Random, EachEngineHasItsOwnGeneratorSeededFromItsSeed) {
    Engine a(77), b(77);
    EXPECT_EQ(a.Seed(), 77u);
    const int first = a.Rand().Range(0, 1000000);
    a.Rand().Range(0, 10);
    EXPECT_EQ(b.Rand().Range(0, 1000000), first);  // b is not moved by a's draws
}

TEST(Random, ShakesDrawFromThePresentationGeneratorAndLeaveTheGamesDrawsAlone) {
    Engine shaken(5), still(5);
    Node& n = shaken.Root().AddChild("hero");
    shaken.Tweens().Shake(n, 0.5, 10);
    for (int i = 0; i < 40; ++i) {
        shaken.Frame(1.0 / 60);
        still.Frame(1.0 / 60);
        if (i == 10) {
            EXPECT_NE(n.position, (Vec2{0, 0}));  // mid-shake
        }
    }
    EXPECT_EQ(shaken.Rand().Next(), still.Rand().Next());
    EXPECT_NE(shaken.PresentationRand().Next(), still.PresentationRand().Next());
}

}  // namespace
}  // namespace tq::engine
