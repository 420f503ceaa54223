// Timed waits sit in queues ordered by when they are due. These tests hold that queue to the rule
// the scheduler documents: a wait of s seconds begun in frame b ends in the first frame f > b whose
// frame times b+1..f add up to s - 1e-9 (scaled ones by the time scale of each frame), and waits
// that end in the same frame resume in the order they began.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

constexpr double kEpsilon = 1e-9;

// What a wait did, in the order routines resumed.
struct Resumed {
    int id;
    uint64_t frame;
};

Routine WaitAndLog(Engine& e, int id, double seconds, bool unscaled, std::vector<Resumed>& log) {
    if (unscaled)
        co_await UnscaledSeconds(seconds);
    else
        co_await Seconds(seconds);
    log.push_back({id, e.FrameCount()});
}

// The rule, checked the plain way: each wait sums the frame times since it began, from zero.
struct ReferenceWait {
    int id;
    double seconds;
    bool unscaled;
    uint64_t beganIn;  // FrameCount() when it began
    double elapsed = 0;
    uint64_t endsIn = 0;
};

struct Reference {
    std::vector<ReferenceWait> waits;

    // Called with the frame's times before the engine runs frame `frame`.
    void Frame(uint64_t frame, double dt, double scale) {
        const double unscaled = std::max(0.0, dt);
        const double scaled = unscaled * scale;
        for (auto& w : waits) {
            if (w.endsIn != 0 || w.beganIn >= frame) continue;
            w.elapsed += w.unscaled ? unscaled : scaled;
            if (w.elapsed >= w.seconds - kEpsilon) w.endsIn = frame;
        }
    }
    // The resume order the rule gives: by frame, then by the order the waits began.
    std::vector<Resumed> Expected() const {
        std::vector<Resumed> out;
        for (const auto& w : waits)
            if (w.endsIn != 0) out.push_back({w.id, w.endsIn});
        std::stable_sort(out.begin(), out.end(),
                         [](const Resumed& a, const Resumed& b) { return a.frame < b.frame; });
        return out;
    }
};

void ExpectSameLog(const std::vector<Resumed>& got, const std::vector<Resumed>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].id, want[i].id) << "resume #" << i;
        EXPECT_EQ(got[i].frame, want[i].frame) << "wait " << want[i].id;
    }
}

TEST(WaitQueue, WaitsEndingInTheSameFrameResumeInTheOrderTheyBegan) {
    Engine e(1);
    std::vector<Resumed> log;
    std::vector<RoutineHandle> hold;
    // Begun in this order, due in the reverse order of their lengths, but all in frame 10 at
    // dt 0.1: longer waits begun earlier, mixed with real-time ones and a next-frame chain.
    hold.push_back(e.Start(WaitAndLog(e, 0, 1.0, false, log)));
    e.Frame(0.1);
    hold.push_back(e.Start(WaitAndLog(e, 1, 0.9, true, log)));
    hold.push_back(e.Start(WaitAndLog(e, 2, 0.9, false, log)));
    e.Frame(0.1);
    for (int i = 0; i < 4; ++i) hold.push_back(e.Start(WaitAndLog(e, 3 + i, 0.8, i % 2 == 1, log)));
    for (int i = 0; i < 7; ++i) e.Frame(0.1);
    EXPECT_TRUE(log.empty());
    e.Frame(0.1);
    ExpectSameLog(log, {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}});
}

TEST(WaitQueue, ZeroAndNegativeWaitsEndInTheNextFrameWhereverTheyBegin) {
    Engine e(1);
    std::vector<Resumed> log;
    std::vector<RoutineHandle> hold;
    hold.push_back(e.Start(WaitAndLog(e, 0, 0, false, log)));  // between frames
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 1) hold.push_back(e.Start(WaitAndLog(e, 1, 0, false, log)));
        if (e.FrameCount() == 1) hold.push_back(e.Start(WaitAndLog(e, 2, -5, true, log)));
    });
    e.Frame(0.1);
    ExpectSameLog(log, {{0, 1}});  // the update's waits began in frame 1: checked from frame 2
    e.SetTimeScale(0);             // no game time passes, yet a zero wait still yields one frame
    hold.push_back(e.Start(WaitAndLog(e, 3, 0, false, log)));
    e.Frame(0.1);
    ExpectSameLog(log, {{0, 1}, {1, 2}, {2, 2}, {3, 2}});
}

Routine ZeroWaitChain(Engine& e, int steps, std::vector<uint64_t>& frames) {
    for (int i = 0; i < steps; ++i) {
        co_await Seconds(0);
        frames.push_back(e.FrameCount());
    }
}

TEST(WaitQueue, AZeroWaitBegunInTheRoutineStepEndsInTheNextFrame) {
    Engine e(1);
    std::vector<uint64_t> frames;
    auto h = e.Start(ZeroWaitChain(e, 3, frames));
    for (int i = 0; i < 5; ++i) e.Frame(1.0 / 60);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2, 3}));
}

TEST(WaitQueue, TimeScaleChangesDuringAWaitCountPerFrame) {
    Engine e(1);
    std::vector<Resumed> log;
    auto scaled = e.Start(WaitAndLog(e, 0, 1.0, false, log));
    auto real = e.Start(WaitAndLog(e, 1, 1.0, true, log));
    // Game time: 0.1 + 0 + 0 + 0.4 + 0.2 + 0.2 + 0.1 = 1.0 in frame 7; real time 0.1 per frame.
    const double scales[] = {1, 0, 0, 4, 2, 2, 1, 1, 1, 1, 1};
    for (double s : scales) {
        e.SetTimeScale(s);
        e.Frame(0.1);
    }
    ExpectSameLog(log, {{0, 7}, {1, 10}});
}

Routine Sleeper(int& alive, int& resumed, double seconds) {
    struct Alive {
        int& n;
        explicit Alive(int& c) : n(c) { ++n; }
        ~Alive() { --n; }
    } a(alive);
    co_await Seconds(seconds);
    ++resumed;
}

TEST(WaitQueue, CancelledTimedWaitsNeverResumeAndTheirEntriesAreSwept) {
    Engine e(1);
    int alive = 0, resumed = 0;
    std::vector<RoutineHandle> kept;
    for (int i = 0; i < 50; ++i) kept.push_back(e.Start(Sleeper(alive, resumed, 0.5)));
    size_t storageAfterFirstRound = 0;
    for (int round = 0; round < 40; ++round) {
        // Many routines asleep for a long time, cancelled before they are due.
        std::vector<RoutineHandle> doomed;
        for (int i = 0; i < 1000; ++i) doomed.push_back(e.Start(Sleeper(alive, resumed, 100 + i)));
        e.Frame(0.01);
        doomed.clear();
        EXPECT_EQ(alive, 50);
        if (round == 0) storageAfterFirstRound = e.Routines().WaitStorage();
        EXPECT_LE(e.Routines().WaitStorage(), 2 * storageAfterFirstRound) << "round " << round;
    }
    EXPECT_EQ(resumed, 0);
    for (int i = 0; i < 60; ++i) e.Frame(0.01);  // 1.0 s in all: the kept ones are due at 0.5 s
    EXPECT_EQ(resumed, 50);
    EXPECT_EQ(alive, 0);
    for (int i = 0; i < 20000; ++i) e.Frame(0.1);  // past every cancelled wait's due time
    EXPECT_EQ(resumed, 50);
}

Routine CancelOther(RoutineHandle& other, double seconds) {
    co_await Seconds(seconds);
    other.Cancel();
}

TEST(WaitQueue, AWaitDueInTheSameFrameButCancelledEarlierInTheStepDoesNotResume) {
    Engine e(1);
    std::vector<Resumed> log;
    RoutineHandle victim;
    auto killer = e.Start(CancelOther(victim, 0.3));  // began first, so resumes first
    victim = e.Start(WaitAndLog(e, 1, 0.3, false, log));
    auto witness = e.Start(WaitAndLog(e, 2, 0.3, false, log));
    for (int i = 0; i < 5; ++i) e.Frame(0.1);
    ExpectSameLog(log, {{2, 3}});
    EXPECT_TRUE(victim.Cancelled());
}

// Waits of many lengths begun between frames, in updates and in routine steps, over random frame
// times and time scales, after hours of game time: each ends exactly where the rule says.
Routine StartLater(Engine& e, Reference& ref, std::vector<Resumed>& log, std::vector<RoutineHandle>& hold,
                   int id, double seconds, bool unscaled) {
    co_await NextFrame();
    ref.waits.push_back({id, seconds, unscaled, e.FrameCount()});
    hold.push_back(e.Start(WaitAndLog(e, id, seconds, unscaled, log)));
}

TEST(WaitQueue, MatchesThePerWaitSumOverRandomFramesAndScales) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        Engine e(seed);
        std::mt19937 rng(seed);
        // Hours of game and real time first, so that the clocks are large numbers.
        for (int i = 0; i < 10; ++i) e.Frame(3600 + 0.123 * i);
        Reference ref;
        std::vector<Resumed> log;
        std::vector<RoutineHandle> hold;
        int nextId = 0;
        auto length = [&] {
            switch (rng() % 4) {
                case 0: return (rng() % 200) * 0.05;          // multiples of a frame time below
                case 1: return (rng() % 100) / 60.0;          // multiples of 1/60
                case 2: return std::uniform_real_distribution<double>(0, 5)(rng);
                default: return static_cast<double>(rng() % 4);
            }
        };
        auto startNow = [&] {
            const int id = nextId++;
            const double s = length();
            const bool unscaled = rng() % 3 == 0;
            ref.waits.push_back({id, s, unscaled, e.FrameCount()});
            hold.push_back(e.Start(WaitAndLog(e, id, s, unscaled, log)));
        };
        e.AddUpdate([&](double) {
            if (rng() % 2 == 0) startNow();
            if (rng() % 3 == 0) {  // begun in the routine step, from a routine
                const int id = nextId++;
                const double s = length();
                hold.push_back(e.Start(StartLater(e, ref, log, hold, id, s, rng() % 2 == 0)));
            }
        });
        const double frameTimes[] = {1.0 / 60, 1.0 / 60, 1.0 / 60, 0.05, 0.1, 1.0 / 30, 0.0173};
        const double scales[] = {1, 1, 1, 0, 0.5, 2, 3.7};
        double scale = 1;
        for (int f = 0; f < 3000; ++f) {
            if (rng() % 3 == 0) startNow();  // between frames
            if (rng() % 50 == 0) scale = scales[rng() % 7];
            e.SetTimeScale(scale);
            const double dt = frameTimes[rng() % 7];
            ref.Frame(e.FrameCount() + 1, dt, scale);
            e.Frame(dt);
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_GT(log.size(), 2000u);
        ExpectSameLog(log, ref.Expected());
    }
}

Routine WaitAndLogFrame(Engine& e, double seconds, bool unscaled, std::vector<uint64_t>& frames) {
    if (unscaled)
        co_await UnscaledSeconds(seconds);
    else
        co_await Seconds(seconds);
    frames.push_back(e.FrameCount());
}

Routine WaitRepeatedly(Engine& e, double seconds, int times, std::vector<uint64_t>& frames) {
    for (int i = 0; i < times; ++i) {
        co_await Seconds(seconds);
        frames.push_back(e.FrameCount());
    }
}

// After many hours the clocks are large numbers. A plain double sum of 1/60 s frames then rounds
// every frame by the same few 1e-12 s (the amount depends only on the clock's binary exponent):
// from about 19 hours on it loses 2.3e-9 s over a 10 s wait and would end the wait a frame late.
TEST(WaitQueue, NoDriftInTheDueFrameAfterManyHours) {
    for (double hours : {12.0, 20.0, 40.0, 100.0}) {
        for (double dt : {1.0 / 60, 1.0 / 144}) {
            Engine e(1);
            for (int i = 0; i < static_cast<int>(hours); ++i) e.Frame(3600);  // whole hours
            const uint64_t start = e.FrameCount();
            const auto perSecond = static_cast<uint64_t>(std::lround(1 / dt));
            std::vector<uint64_t> tenths, tens, longOne, real;
            auto a = e.Start(WaitRepeatedly(e, 0.5, 40, tenths));
            auto b = e.Start(WaitRepeatedly(e, 10, 6, tens));
            auto c = e.Start(WaitRepeatedly(e, 60, 1, longOne));
            auto d = e.Start(WaitAndLogFrame(e, 30, true, real));
            for (uint64_t i = 0; i < 60 * perSecond; ++i) e.Frame(dt);
            SCOPED_TRACE(std::to_string(hours) + " h at dt " + std::to_string(dt));
            ASSERT_EQ(tenths.size(), 40u);
            for (size_t i = 0; i < tenths.size(); ++i) EXPECT_EQ(tenths[i], start + perSecond / 2 * (i + 1)) << i;
            ASSERT_EQ(tens.size(), 6u);
            for (size_t i = 0; i < tens.size(); ++i) EXPECT_EQ(tens[i], start + perSecond * 10 * (i + 1)) << i;
            EXPECT_EQ(longOne, (std::vector<uint64_t>{start + perSecond * 60}));
            EXPECT_EQ(real, (std::vector<uint64_t>{start + perSecond * 30}));
        }
    }
}

}  // namespace
}  // namespace tq::engine
