// Per-frame cost of the engine layer under battle-like loads: many live tweens, many suspended
// routines, and effect nodes destroyed while other tweens run.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {
using namespace tq::engine;

void BM_FrameWithTweens(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node& n = e.Root().AddChild("fx");
        e.Tweens().MoveX(n, 100, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    for (auto _ : state) e.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(1000);

Routine Idle() {
    for (;;) co_await NextFrame();
}

void BM_FrameWithRoutines(benchmark::State& state) {
    Engine e(1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) e.Spawn(Idle());
    for (auto _ : state) e.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000);

// One effect created and destroyed per frame while `range` other tweens run.
void BM_EffectChurn(benchmark::State& state) {
    Engine e(1);
    for (int i = 0; i < state.range(0); ++i) {
        Node& n = e.Root().AddChild("steady");
        e.Tweens().Rotate(n, 360, 1).SetRelative().SetLoops(-1, LoopType::Incremental);
    }
    for (auto _ : state) {
        Node& fx = e.Root().AddChild("fx");
        e.Tweens().Shake(fx, 0.5, 10, 20);
        e.Tweens().Fade(fx, 0, 0.5);
        fx.Destroy();
        e.Frame(1.0 / 60);
    }
}
BENCHMARK(BM_EffectChurn)->Arg(100)->Arg(1000);

}  // namespace
