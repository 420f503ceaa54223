// Per-frame cost of the engine layer under battle-like loads: routines asleep on timers or waiting
// for the next frame, live tweens of each kind, damage-number churn, and a late-game battle's mix.
// Items are the routines or tweens of the load, so items_per_second gives the cost of one per
// frame. The churn benchmarks also report the heap allocations per frame and how much the heap
// grew over the timed loop (it must stay near zero: nothing the engine keeps may grow with time).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/engine.h"

// Counting heap allocations needs the global operator new; sanitizer builds keep their own.
#if defined(__SANITIZE_ADDRESS__)
#define TQ_BENCH_COUNT_ALLOCATIONS 0
#else
#define TQ_BENCH_COUNT_ALLOCATIONS 1
// The replacements below pair malloc with free themselves; GCC sees only the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
uint64_t gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace {
using namespace tq::engine;

constexpr double kDt = 1.0 / 60;

// Heap allocations and bytes in use, to report per frame and as growth over a run.
struct HeapProbe {
    uint64_t allocations = 0;
    size_t inUse = 0;
    static HeapProbe Now() {
        HeapProbe p;
#if TQ_BENCH_COUNT_ALLOCATIONS
        p.allocations = gAllocations;
#endif
        p.inUse = mallinfo2().uordblks;
        return p;
    }
};

void ReportHeap(benchmark::State& state, const HeapProbe& before, [[maybe_unused]] uint64_t frames) {
    const HeapProbe after = HeapProbe::Now();
#if TQ_BENCH_COUNT_ALLOCATIONS
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(after.allocations - before.allocations) / static_cast<double>(frames) : 0;
#endif
    state.counters["heap_growth_B"] =
        static_cast<double>(static_cast<int64_t>(after.inUse) - static_cast<int64_t>(before.inUse));
}

// --- Routines ------------------------------------------------------------------------------------

Routine Sleep(double seconds) {
    for (;;) co_await Seconds(seconds);
}

// N routines asleep on a long wait: none of them is due while the benchmark runs.
void BM_EngineSleepingRoutines(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) e.Spawn(Sleep(3600 + i));
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineSleepingRoutines)->Arg(10)->Arg(100)->Arg(1000);

// N routines each looping on a wait of 0.3 to 2.3 s, as a hero's hesitations and a boss's casts
// do: a few of them wake in every frame.
void BM_EngineWakingRoutines(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) e.Spawn(Sleep(0.3 + (i % 101) * 0.02));
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineWakingRoutines)->Arg(10)->Arg(100)->Arg(1000);

Routine Idle() {
    for (;;) co_await NextFrame();
}

void BM_EngineNextFrameRoutines(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) e.Spawn(Idle());
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineNextFrameRoutines)->Arg(10)->Arg(100)->Arg(1000);

// --- Tweens --------------------------------------------------------------------------------------

// Moves as most tweens are (a dash, a projectile's flight, a rising number): one loop of the
// default ease, long enough to stay live for the whole benchmark.
void BM_EngineMoveTweens(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node& n = e.Root().AddChild("fx");
        e.Tweens().Move(n, {100, 50}, 1e6 + i);
    }
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineMoveTweens)->Arg(10)->Arg(100)->Arg(1000);

// Looping tweens, as a buff icon's pulse: there and back forever on a sine ease.
void BM_EngineYoyoTweens(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node& n = e.Root().AddChild("buff");
        e.Tweens().Scale(n, 1.2f, 0.6 + i % 7 * 0.1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineYoyoTweens)->Arg(10)->Arg(100)->Arg(1000);

// A hit's shake of 0.3 s, started again on each node as soon as it ends: N shakes always live.
void Shake(TweenManager& tweens, Node& node) {
    tweens.Shake(node, 0.3, 8, 20).OnComplete([&tweens, &node] { Shake(tweens, node); });
}

void BM_EngineShakeTweens(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Shake(e.Tweens(), e.Root().AddChild("hero"));
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineShakeTweens)->Arg(10)->Arg(100)->Arg(1000);

// A 2.5 s sequence of four steps and a callback, started again on each node as it ends.
void Pulse(TweenManager& tweens, Node& node) {
    Sequence s = tweens.NewSequence();
    s.Append(tweens.MoveX(node, 40, 1))
        .Join(tweens.Fade(node, 0.5f, 1))
        .AppendInterval(0.5)
        .AppendCallback([] {})
        .Append(tweens.MoveX(node, 0, 0.5))
        .Join(tweens.Scale(node, 1.2f, 0.5));
    s.OnComplete([&tweens, &node] { Pulse(tweens, node); });
}

void BM_EngineSequenceTweens(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Pulse(e.Tweens(), e.Root().AddChild("icon"));
    for (auto _ : state) e.Frame(kDt);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineSequenceTweens)->Arg(10)->Arg(100)->Arg(1000);

// --- Nodes ---------------------------------------------------------------------------------------

// A damage number as the battle shows one: a text node that rises and fades for 2 s and is
// destroyed when the fade ends.
void DamageNumber(TweenManager& tweens, Node& area, int64_t amount) {
    Node& text = area.AddChild("DamageTxt");
    text.text = std::to_string(amount);
    text.position = {static_cast<float>(amount % 200), 100};
    tweens.MoveY(text, 180, 2).SetEase(Ease::Linear);
    tweens.Fade(text, 0, 2).OnComplete([&text] { text.Destroy(); });
}

// Ten damage numbers per second of game time (one every sixth frame) beside `range` steady
// tweens; reports the heap allocations per frame and the heap's growth over the timed loop.
void BM_EngineDamageNumberChurn(benchmark::State& state) {
    Engine e(1);
    Node& area = e.Root().AddChild("WarArea");
    for (int i = 0; i < state.range(0); ++i) {
        Node& n = area.AddChild("steady");
        e.Tweens().Rotate(n, 360, 1).SetRelative().SetLoops(-1, LoopType::Incremental);
    }
    int64_t frame = 0;
    auto step = [&] {
        if (frame++ % 6 == 0) DamageNumber(e.Tweens(), area, frame);
        e.Frame(kDt);
    };
    for (int i = 0; i < 600; ++i) step();  // 10 s: the numbers reach their steady count
    const HeapProbe before = HeapProbe::Now();
    const int64_t firstFrame = frame;
    for (auto _ : state) step();
    ReportHeap(state, before, static_cast<uint64_t>(frame - firstFrame));
}
BENCHMARK(BM_EngineDamageNumberChurn)->Arg(0)->Arg(100);

// --- A late-game battle's mix --------------------------------------------------------------------

struct Actor {
    Engine* engine;
    Node* node;
    Node* area;
};

// A hero's or the boss's attack loop: hesitate, dash out and back, fly a projectile, strike (a
// shake and a damage number), wait for the next turn.
Routine Fight(Actor a, double period) {
    auto& tweens = a.engine->Tweens();
    for (int64_t n = 1;; ++n) {
        co_await Seconds(period * (0.8 + 0.05 * static_cast<double>(n % 8)));
        const Vec2 home = a.node->position;
        co_await tweens.MoveX(*a.node, home.x + 12, 0.08).SetEase(Ease::Linear).SetUnscaled();
        co_await tweens.MoveX(*a.node, home.x, 0.08).SetEase(Ease::Linear).SetUnscaled();
        Node& shot = a.area->AddChild("bullet");
        shot.position = home;
        co_await tweens.Move(shot, {400, 200}, 0.3).SetEase(Ease::Linear);
        shot.Destroy();
        tweens.Shake(*a.node, 0.2, 4, 20).SetId("shake");
        DamageNumber(tweens, *a.area, n);
    }
}

// A status effect ticking on its own timer, and a buff icon pulsing forever.
Routine Tick(double period) {
    for (;;) co_await Seconds(period);
}

void BM_EngineLateGameMix(benchmark::State& state) {
    Engine e(1);
    Node& area = e.Root().AddChild("WarArea");
    for (int i = 0; i < 9; ++i) {  // eight heroes and the boss
        Node& actor = area.AddChild(i == 8 ? "boss" : "hero");
        actor.position = {static_cast<float>(40 * i), 0};
        e.Start(Fight(Actor{&e, &actor, &area}, 0.9 + 0.1 * i), actor);
        e.Start(Tick(0.5 + 0.05 * i), actor);
        e.Start(Tick(1.0 + 0.1 * i), actor);
        Node& icon = actor.AddChild("buff");
        e.Tweens().Scale(icon, 1.2f, 0.6).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    for (int i = 0; i < 600; ++i) e.Frame(kDt);
    const HeapProbe before = HeapProbe::Now();
    uint64_t frames = 0;
    for (auto _ : state) {
        e.Frame(kDt);
        ++frames;
    }
    ReportHeap(state, before, frames);
    state.counters["live_tweens"] = static_cast<double>(e.Tweens().ActiveCount());
    state.counters["routines"] = static_cast<double>(e.Routines().Count());
}
BENCHMARK(BM_EngineLateGameMix);

}  // namespace
