/*
 * Checks tweens, sequences and easing curves by stepping an Engine by hand with Frame(dt), then
 * comparing node fields, callback logs and the frame numbers at which things ended. Each Engine is
 * local to the test or helper that creates it, so no state carries over between tests. A tween or
 * sequence is built through e.Tweens(), configured by chained setters before the first Frame, and
 * then moves only as frames pass. Values that must land exactly, such as end positions, are
 * compared with EXPECT_EQ, while values partway through allow for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// Frames of dt until `done` or a limit; returns the frame count at which `done` became true.
template <class F>
uint64_t RunUntil(Engine& e, double dt, F done, int limit = 1000) {
    // The condition is tested before each frame, so an already true one runs no frame. The result
    // is the engine's total frame count, not the frames run here: a call made after frame 5 that
    // needs three more returns 8. Reaching the limit gives 0, which matches none of the expected
    // frames.
    for (int i = 0; i < limit && !done(); ++i) e.Frame(dt);
    return done() ? e.FrameCount() : 0;
}

struct DurationCase {
    double duration;
    double dt;
    uint64_t frame;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameters
// of a failing case.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << "duration " << c.duration << " at dt " << c.dt << " -> frame " << c.frame;
}

class TweenDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(TweenDuration, CompletesInTheFrameReachingItsEndAndLandsExactlyThere) {
    const auto c = GetParam();
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    n.position = {1, 2};
    int completions = 0;
    Vec2 atCompletion;
    e.Tweens()
        .Move(n, {3.3f, -7.1f}, c.duration)
        .SetEase(Ease::OutBack)
        .OnComplete([&] {
            ++completions;
            atCompletion = n.position;
        });
    const uint64_t frame = RunUntil(e, c.dt, [&] { return completions > 0; });
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(atCompletion, Vec2(3.3f, -7.1f));
    // Frames after the end must neither repeat the callback nor write the position again.
    for (int i = 0; i < 10; ++i) e.Frame(c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(n.position, Vec2(3.3f, -7.1f));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TweenDuration,
                         ::testing::Values(DurationCase{0.2, 0.1, 2}, DurationCase{0.3, 0.1, 3},
                                           DurationCase{0.7, 0.1, 7},
                                           DurationCase{0.5, 1.0 / 60, 30},
                                           DurationCase{1.5, 1.0 / 60, 90},
                                           DurationCase{0.2, 0.15, 2},
                                           DurationCase{0.0, 0.1, 1}));

TEST(Tween, ATweenCreatedDuringAFrameFirstAdvancesInTheNextFrame) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    uint64_t doneFrame = 0;
    e.AddUpdate([&](double) {
        // FrameCount() is already 1 while the first Frame runs its updates, so the tween is
        // created inside that frame. Its 0.2 s then span frames 2 and 3: x is 5 after the former,
        // and completion comes in the latter.
        if (e.FrameCount() == 1)
            e.Tweens().MoveX(n, 10, 0.2).SetEase(Ease::Linear).OnComplete([&] {
                doneFrame = e.FrameCount();
            });
    });
    e.Frame(0.1);
    EXPECT_EQ(n.position.x, 0);  // created at game time 0.1, not advanced by its own frame
    e.Frame(0.1);
    EXPECT_FLOAT_EQ(n.position.x, 5);
    e.Frame(0.1);
    EXPECT_EQ(doneFrame, 3u);
}

TEST(Tween, StartValuesAreReadWhenTheTweenStarts) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    // The first frame uses up the delay exactly, leaving x at 4. Half the duration later x is 4 +
    // (10 - 4) * 0.5 = 7; a start value read at creation would have given 5.
    auto t = e.Tweens().MoveX(n, 10, 1).SetEase(Ease::Linear).SetDelay(0.5);
    n.position.x = 4;  // moved before the tween starts
    e.Frame(0.5);
    EXPECT_EQ(n.position.x, 4);
    e.Frame(0.5);
    EXPECT_FLOAT_EQ(n.position.x, 7);
}

TEST(Tween, EachKindWritesItsField) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    n.position = {5, 6};
    auto& tw = e.Tweens();
    tw.MoveY(n, 16, 1).SetEase(Ease::Linear);
    tw.Scale(n, 3, 1).SetEase(Ease::Linear);
    tw.Rotate(n, 720, 1).SetEase(Ease::Linear);
    tw.Fade(n, 0, 1).SetEase(Ease::Linear);
    float value = -1;
    // Value has no node to write to and hands the number to the callback instead. InQuad at the
    // midpoint gives 0.5 * 0.5 = 0.25, which also shows that tweens running side by side keep
    // their own ease.
    tw.Value(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::InQuad);
    // Halfway, y is 6 + (16 - 6) * 0.5 = 11, scale is 1 + (3 - 1) * 0.5 = 2 and alpha has gone
    // from 1 to 0.5. x stays at 5 because MoveY leaves the other axis alone.
    e.Frame(0.5);
    EXPECT_EQ(n.position.x, 5);
    EXPECT_FLOAT_EQ(n.position.y, 11);
    EXPECT_FLOAT_EQ(n.scale.x, 2);
    EXPECT_FLOAT_EQ(n.scale.y, 2);
    EXPECT_FLOAT_EQ(n.rotation, 360);  // no wrapping: two full turns over the tween
    EXPECT_FLOAT_EQ(n.alpha, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    e.Frame(0.5);
    EXPECT_EQ(n.position, Vec2(5, 16));
    EXPECT_EQ(n.rotation, 720);
    EXPECT_EQ(n.alpha, 0);
    EXPECT_EQ(value, 1);
}

TEST(Tween, RelativeEndValuesAreOffsetsFromTheStart) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    n.position = {10, 20};
    e.Tweens().Move(n, {100, 0}, 1).SetRelative();
    e.Tweens().Rotate(n, 30, 1).SetRelative();
    // Set after the tween is created but before it first advances, so the offset is added to 45
    // and the end is 75, not 30.
    n.rotation = 45;
    e.Frame(1);
    EXPECT_EQ(n.position, Vec2(110, 20));
    EXPECT_EQ(n.rotation, 75);
}

TEST(Tween, KillByIdStopsWhereItIsOrCompletes) {
    Engine e(1);
    Node& a = e.Root().AddChild("a");
    Node& b = e.Root().AddChild("b");
    int completeA = 0, completeB = 0, killedA = 0;
    e.Tweens().MoveX(a, 10, 1).SetEase(Ease::Linear).SetId("7_Shake").OnComplete([&] {
        ++completeA;
    }).OnKill([&] { ++killedA; });
    e.Tweens().MoveX(b, 10, 1).SetEase(Ease::Linear).SetId("8_Shake").OnComplete([&] {
        ++completeB;
    });
    e.Frame(0.25);
    EXPECT_TRUE(e.Tweens().IsTweening("7_Shake"));
    // Kill returns how many tweens it ended. Without the second argument the node stays at 2.5, a
    // quarter of the way, and OnKill runs but OnComplete does not.
    EXPECT_EQ(e.Tweens().Kill("7_Shake"), 1);
    EXPECT_FALSE(e.Tweens().IsTweening("7_Shake"));
    // Passing true first takes the tween to its end, so b jumps from 2.5 to 10 and OnComplete runs
    // once, before Kill returns.
    EXPECT_EQ(e.Tweens().Kill("8_Shake", true), 1);
    EXPECT_FLOAT_EQ(a.position.x, 2.5f);
    EXPECT_EQ(b.position.x, 10);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(completeB, 1);
    e.Frame(1);
    EXPECT_FLOAT_EQ(a.position.x, 2.5f);
    EXPECT_EQ(completeB, 1);
    EXPECT_EQ(e.Tweens().Kill("7_Shake"), 0);
}

TEST(Tween, KillByIdReachesEveryTweenUnderTheIdButNotOthers) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    e.Tweens().MoveX(n, 10, 1).SetId("DamageTxt_5");
    e.Tweens().Fade(n, 0, 1).SetId("DamageTxt_5");
    // This id begins with the one being killed, so it would be lost if ids were matched by prefix
    // rather than as a whole.
    e.Tweens().DelayedCall(2, [] {}).SetId("DamageTxt_5_destroy");
    EXPECT_EQ(e.Tweens().Kill("DamageTxt_5"), 2);
    EXPECT_TRUE(e.Tweens().IsTweening("DamageTxt_5_destroy"));
    EXPECT_EQ(e.Tweens().ActiveCount(), 1u);
}

TEST(Tween, CallbacksOfTweensEndingInTheSameFrameRunInCreationOrder) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    std::vector<std::string> log;
    // The 0.3 s call and the 0.25 s move both end in frame 3. The call is logged first because it
    // was created first, although the move's end time is earlier. The log also shows that OnKill
    // follows OnComplete when a tween ends normally.
    e.Tweens().DelayedCall(0.3, [&] { log.push_back("delay 0.3"); });
    e.Tweens().MoveX(n, 1, 0.25).OnComplete([&] { log.push_back("move 0.25"); }).OnKill([&] {
        log.push_back("move killed");
    });
    e.Tweens().DelayedCall(0.2, [&] { log.push_back("delay 0.2"); });
    e.Frame(0.1);
    e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"delay 0.2"});
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"delay 0.2", "delay 0.3", "move 0.25", "move killed"}));
}

TEST(Tween, UnscaledTweensIgnoreTheTimeScale) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    // At scale 0 two frames add 0.2 s of real time and no game time, so x finishes while y has not
    // moved. At scale 2 the 0.05 s frame then counts as 0.1 s of game time, half of the y tween.
    e.SetTimeScale(0);
    e.Tweens().MoveX(n, 10, 0.2).SetEase(Ease::Linear).SetUnscaled();
    e.Tweens().MoveY(n, 10, 0.2).SetEase(Ease::Linear);
    e.Frame(0.1);
    e.Frame(0.1);
    EXPECT_EQ(n.position, Vec2(10, 0));
    e.SetTimeScale(2);
    e.Frame(0.05);
    EXPECT_FLOAT_EQ(n.position.y, 5);
}

TEST(Tween, DelayedCallsAndDelaysCountFromCreation) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    uint64_t called = 0, moved = 0;
    e.Tweens().DelayedCall(0.5, [&] { called = e.FrameCount(); });
    // The delay comes before the duration: 0.3 + 0.2 = 0.5 s, so the move ends in frame 5 together
    // with the plain delayed call.
    e.Tweens().MoveX(n, 1, 0.2).SetDelay(0.3).OnComplete([&] { moved = e.FrameCount(); });
    RunUntil(e, 0.1, [&] { return called && moved; });
    EXPECT_EQ(called, 5u);
    EXPECT_EQ(moved, 5u);
    // Created after frame 5, this needs three more frames of 0.1 s, hence the total of 8. Unscaled
    // time lets it finish although the scale is set to 0 right after.
    Tween real = e.Tweens().DelayedCall(0.3, [] {}).SetUnscaled();
    e.SetTimeScale(0);
    EXPECT_EQ(RunUntil(e, 0.1, [&] { return !real.Active(); }), 8u);
}

TEST(Tween, YoyoAndIncrementalLoops) {
    Engine e(1);
    Node& a = e.Root().AddChild("a");
    Node& b = e.Root().AddChild("b");
    Node& c = e.Root().AddChild("c");
    int yoyoDone = 0;
    // SetLoops counts legs, not round trips: four legs of 0.5 s go out, back, out and back, so the
    // tween completes at 2.0 s where it started. OnComplete runs once for the whole tween, not
    // once per leg.
    e.Tweens().MoveX(a, 10, 0.5).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnComplete([&] {
        ++yoyoDone;
    });
    // With Incremental, a new loop continues from where the last one ended, so rotation grows
    // steadily to 360 * 2 / 1.5 = 480 after 2 s. A count of -1 has no end, which is why the tween
    // is still there for KillTarget to find.
    e.Tweens().Rotate(b, 360, 1.5).SetEase(Ease::Linear).SetRelative().SetLoops(
        -1, LoopType::Incremental);
    e.Tweens().Scale(c, 2, 0.5).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    e.Frame(0.25);
    EXPECT_FLOAT_EQ(a.position.x, 5);
    e.Frame(0.5);  // 0.75: on the way back
    EXPECT_FLOAT_EQ(a.position.x, 5);
    e.Frame(0.5);  // 1.25: out again
    EXPECT_FLOAT_EQ(a.position.x, 5);
    EXPECT_EQ(yoyoDone, 0);
    e.Frame(0.75);  // 2.0: four legs, ends where it began
    EXPECT_EQ(a.position.x, 0);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(c.scale, Vec2(2, 2));  // three legs end at the far end
    EXPECT_FLOAT_EQ(b.rotation, 480);  // 2 s of one turn per 1.5 s, still turning
    EXPECT_TRUE(e.Tweens().KillTarget(b) == 1);
}

TEST(Tween, KillingFromInsideItsOwnUpdateIsSafeAndSkipsCompletion) {
    Engine e(1);
    Node& hero = e.Root().AddChild("hero");
    bool reviving = false;
    int completed = 0;
    // Declared before the assignment so that the update callback can capture the handle by
    // reference and kill the tween it belongs to.
    Tween shake;
    shake = e.Tweens().Shake(hero, 0.5, 5, 20, 90).SetId("1_Shake").OnUpdate([&] {
        if (reviving) {
            // Once killed from its own callback, the tween must not write to the node again, or
            // the position set on the next line would be lost. The later one-second frame passes
            // the shake's normal end and must not complete it either.
            shake.Kill();
            hero.position = {0, 0};
        }
    }).OnComplete([&] { ++completed; });
    e.Frame(0.1);
    reviving = true;
    e.Frame(0.1);
    EXPECT_FALSE(shake.Active());
    EXPECT_EQ(hero.position, Vec2(0, 0));
    e.Frame(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(hero.position, Vec2(0, 0));
}

TEST(Tween, RestartingAShakeUnderItsIdStartsFromTheDisplacedPosition) {
    Engine e(1);
    Node& hero = e.Root().AddChild("hero");
    hero.position = {50, 50};
    // A shake returns to the position it read when it started. Killing it leaves the node
    // displaced, so the second shake takes that displaced point as its origin and ends there, not
    // at (50, 50). Code that restarts shakes this way must put the node back itself if it wants to
    // avoid drift.
    e.Tweens().Shake(hero, 0.5, 10, 20).SetId("h_Shake");
    e.Frame(0.1);
    const Vec2 displaced = hero.position;
    ASSERT_NE(displaced, Vec2(50, 50));
    e.Tweens().Kill("h_Shake");
    e.Tweens().Shake(hero, 0.5, 10, 20).SetId("h_Shake");
    RunUntil(e, 0.1, [&] { return !e.Tweens().IsTweening("h_Shake"); });
    EXPECT_EQ(hero.position, displaced);
}

// Records the position after each frame until the shake is gone, so the path's length is also the
// number of frames it took. The limit of 200 keeps a shake that does not end from hanging the
// test.
std::vector<Vec2> ShakePath(uint32_t seed) {
    Engine e(seed);
    Node& n = e.Root().AddChild("n");
    n.position = {12.5f, -3};
    e.Tweens().Shake(n, 2, 20, 20, 90, true);
    std::vector<Vec2> path;
    for (int i = 0; i < 200 && e.Tweens().ActiveCount() > 0; ++i) {
        e.Frame(1.0 / 60);
        path.push_back(n.position);
    }
    return path;
}

TEST(Tween, ShakeStaysWithinItsStrengthReturnsToOriginAndRepeatsPerSeed) {
    const auto path = ShakePath(42);
    // Two seconds at 1.0 / 60 make 120 frames. This must be an ASSERT because the loops below
    // index up to 119.
    ASSERT_EQ(path.size(), 120u);
    EXPECT_EQ(path.back(), Vec2(12.5f, -3));
    float largest = 0;
    for (const Vec2& p : path) largest = std::max(largest, (p - Vec2(12.5f, -3)).Length());
    EXPECT_GT(largest, 5);
    // The extra 0.001 allows for float rounding in the offset and its length.
    EXPECT_LE(largest, 20.001f);
    // Fading out: the last quarter swings less than the first.
    float early = 0, late = 0;
    for (size_t i = 0; i < 30; ++i) early = std::max(early, (path[i] - path.back()).Length());
    for (size_t i = 90; i < 120; ++i) late = std::max(late, (path[i] - path.back()).Length());
    EXPECT_LT(late, early);
    // The same seed must give an identical path, and a different seed a different one, so the
    // random offsets depend on the engine's seed.
    EXPECT_EQ(ShakePath(42), path);
    EXPECT_NE(ShakePath(43), path);
}

TEST(Tween, DestroyingANodeKillsItsTweensAndThoseLinkedToIt) {
    Engine e(1);
    Node& parent = e.Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    Node& other = e.Root().AddChild("other");
    int completed = 0, killed = 0;
    Tween onChild = e.Tweens().MoveX(child, 10, 1).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    // The target is a node that survives, so only the link to parent can end this tween. The
    // unrelated tween on the same target shows that the link does not affect others.
    Tween linked = e.Tweens().MoveX(other, 10, 1).SetLink(parent).OnComplete([&] { ++completed; });
    Tween unrelated = e.Tweens().MoveY(other, 10, 1);
    e.Frame(0.5);
    parent.Destroy();
    EXPECT_FALSE(onChild.Active());
    EXPECT_FALSE(linked.Active());
    EXPECT_TRUE(unrelated.Active());
    EXPECT_EQ(killed, 1);
    e.Frame(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other.position.y, 10);
    // A tween made for a node already destroyed never runs.
    Node& gone = e.Root().AddChild("gone");
    gone.Destroy();
    Tween late = e.Tweens().MoveX(gone, 5, 0.1);
    EXPECT_FALSE(late.Active());
}

TEST(Tween, DestroyingANodeFromItsOwnCompletionIsSafe) {
    Engine e(1);
    Node& text = e.Root().AddChild("DamageTxt");
    e.Tweens().MoveY(text, 200, 2).SetEase(Ease::Linear);
    // The node is destroyed while the manager is still handling the tween that targets it.
    // Afterwards the tree count is 1, the root alone.
    e.Tweens().Fade(text, 0, 2).OnComplete([&] { text.Destroy(); });
    RunUntil(e, 0.5, [&] { return e.Tweens().ActiveCount() == 0; });
    EXPECT_EQ(e.Root().ChildCount(), 0u);
    EXPECT_EQ(e.Tree().Count(), 1u);
}

TEST(Tween, AutoKillOnDestroyThroughANodeHook) {
    Engine e(1);
    Node& text = e.Root().AddChild("status");
    Node& elsewhere = e.Root().AddChild("elsewhere");
    const std::string id = "DamageTxt_" + std::to_string(text.InstanceId());
    // The id includes the node's instance id, so one text's hook does not kill the tweens of
    // another.
    e.Tweens().MoveX(elsewhere, 100, 2).SetId(id);  // not bound to the text by target
    // The id is captured by value because the hook may run after the local is gone. The engine is
    // captured by reference and must outlive the node.
    text.OnDestroyed([&e, id] { e.Tweens().Kill(id); });
    e.Frame(0.5);
    text.Destroy();
    EXPECT_FALSE(e.Tweens().IsTweening(id));
}

// Awaiting a tween yields true if it completed and false if it was killed. The reference
// parameters are written after the wait, so the caller's variables must outlive the routine.
Routine AwaitTween(Tween t, int& result, uint64_t& frame, Engine& e) {
    const bool completed = co_await t;
    result = completed ? 1 : 0;
    frame = e.FrameCount();
}

TEST(Tween, ARoutineAwaitingATweenResumesInTheFrameItEnds) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    int r1 = -1, r2 = -1;
    uint64_t f1 = 0, f2 = 0;
    // The handles are kept in variables because dropping a RoutineHandle cancels its routine.
    auto a = e.Start(AwaitTween(e.Tweens().MoveX(n, 1, 0.3), r1, f1, e));
    Tween doomed = e.Tweens().MoveY(n, 1, 5);
    auto b = e.Start(AwaitTween(doomed, r2, f2, e));
    RunUntil(e, 0.1, [&] { return f1 != 0; });
    EXPECT_EQ(f1, 3u);
    EXPECT_EQ(r1, 1);
    // Killed between frames 3 and 4, so the waiter wakes in frame 4 and gets false.
    doomed.Kill();
    e.Frame(0.1);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(f2, 4u);
}

TEST(Sequence, AppendJoinIntervalAndCallbacksFollowTheTimeline) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    std::vector<std::string> log;
    auto& tw = e.Tweens();
    Sequence s = tw.NewSequence();
    // Append places a step at the current end of the sequence, and Join starts one together with
    // the step before it. The move covers 0 to 0.2 and the fade 0 to 0.4, so the interval runs
    // from 0.4 to 0.6, the callback fires at 0.6 and the last move ends at 0.8.
    s.Append(tw.MoveX(n, 10, 0.2).SetEase(Ease::Linear))
        .Join(tw.Fade(n, 0.5f, 0.4).SetEase(Ease::Linear))
        .AppendInterval(0.2)
        .AppendCallback([&] { log.push_back("cb@" + std::to_string(e.FrameCount())); })
        .Append(tw.MoveX(n, 0, 0.2).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("back@" + std::to_string(e.FrameCount()));
        }));
    s.OnComplete([&] { log.push_back("seq@" + std::to_string(e.FrameCount())); });
    EXPECT_DOUBLE_EQ(s.Duration(), 0.8);
    EXPECT_EQ(tw.ActiveCount(), 1u);  // the steps belong to the sequence now
    e.Frame(0.1);
    EXPECT_FLOAT_EQ(n.position.x, 5);
    // The fade is a quarter done: 1 - 0.5 * 0.25 = 0.875.
    EXPECT_FLOAT_EQ(n.alpha, 0.875f);
    e.Frame(0.1);
    EXPECT_EQ(n.position.x, 10);
    e.Frame(0.1);
    e.Frame(0.1);  // 0.4: the join ends, the interval runs
    EXPECT_EQ(n.alpha, 0.5f);
    EXPECT_EQ(n.position.x, 10);
    EXPECT_TRUE(log.empty());
    e.Frame(0.1);
    e.Frame(0.1);  // 0.6: the callback
    EXPECT_EQ(log, std::vector<std::string>{"cb@6"});
    e.Frame(0.1);
    EXPECT_FLOAT_EQ(n.position.x, 5);  // the second move starts from where the first ended
    e.Frame(0.1);
    EXPECT_EQ(n.position.x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@6", "back@8", "seq@8"}));
    EXPECT_FALSE(s.Active());
}

TEST(Sequence, ALongFrameCrossingSeveralStepsPlaysThemInOrder) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    std::vector<std::string> log;
    auto& tw = e.Tweens();
    Sequence s = tw.NewSequence();
    // Steps play by their place on the timeline, not by the order they were added: the callback
    // inserted last, at 0.05, runs first. The one at 0.1 runs after the move that ends there.
    s.Append(tw.MoveX(n, 10, 0.1).OnComplete([&] { log.push_back("a"); }))
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(tw.MoveX(n, 20, 0.1).OnComplete([&] { log.push_back("b"); }))
        .InsertCallback(0.05, [&] { log.push_back("early"); });
    s.OnComplete([&] { log.push_back("seq"); });
    e.Frame(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "cb", "b", "seq"}));
    EXPECT_EQ(n.position.x, 20);
}

TEST(Sequence, KillByIdAndCompletion) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    auto& tw = e.Tweens();
    int inner = 0, calls = 0;
    Sequence s = tw.NewSequence();
    s.Append(tw.MoveX(n, 10, 1).SetId("inner").OnComplete([&] { ++inner; }))
        .AppendCallback([&] { ++calls; });
    s.SetId("seq");
    e.Frame(0.5);
    EXPECT_EQ(tw.Kill("inner"), 0);  // steps of a sequence are reached through the sequence
    // Completing a sequence early plays out what is left of it: the inner move lands on 10 and its
    // OnComplete runs, as does the appended callback.
    EXPECT_EQ(tw.Kill("seq", true), 1);
    EXPECT_EQ(n.position.x, 10);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(calls, 1);

    Sequence s2 = tw.NewSequence();
    s2.Append(tw.MoveX(n, 0, 1));
    // At 0.25 s this step has not begun yet. Killing the sequence must drop it as well as stop the
    // running one, so neither axis changes later.
    s2.Insert(0.5, tw.MoveY(n, 5, 1));
    e.Frame(0.25);
    s2.Kill();
    const Vec2 stopped = n.position;
    e.Frame(2);
    EXPECT_EQ(n.position, stopped);
}

TEST(Sequence, AStepWhoseNodeIsDestroyedDropsOutAndTheRestPlaysOn) {
    Engine e(1);
    Node& a = e.Root().AddChild("a");
    Node& b = e.Root().AddChild("b");
    auto& tw = e.Tweens();
    int done = 0;
    Sequence s = tw.NewSequence();
    s.Append(tw.MoveX(a, 10, 0.5)).Join(tw.MoveX(b, 10, 0.5)).OnComplete([&] { ++done; });
    e.Frame(0.25);
    // Only the step on a is lost. The sequence keeps its timing, so b arrives and OnComplete still
    // runs at 0.5 s.
    a.Destroy();
    e.Frame(0.25);
    EXPECT_EQ(b.position.x, 10);
    EXPECT_EQ(done, 1);

    Node& c = e.Root().AddChild("c");
    Sequence linked = tw.NewSequence();
    linked.Append(tw.MoveX(b, 0, 0.5));
    linked.SetLink(c);
    e.Frame(0.1);
    c.Destroy();
    EXPECT_FALSE(linked.Active());
}

TEST(Sequence, OnlyFreshTweensCanBeAdded) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    auto& tw = e.Tweens();
    Tween running = tw.MoveX(n, 10, 1);
    e.Frame(0.1);
    Sequence s = tw.NewSequence();
    s.Append(running);  // already started: stays on its own
    EXPECT_EQ(s.Duration(), 0);
    EXPECT_TRUE(running.Active());
    Sequence outer = tw.NewSequence();
    Sequence inner = tw.NewSequence();
    inner.Append(tw.MoveY(n, 4, 0.2));
    outer.Append(inner);
    // Refused, since outer already holds inner. The duration of outer stays at 0.2 and it plays to
    // its end as normal.
    inner.Append(outer);  // would contain itself
    EXPECT_DOUBLE_EQ(outer.Duration(), 0.2);
    e.Frame(0.2);
    e.Frame(0.1);
    EXPECT_EQ(n.position.y, 4);
    EXPECT_FALSE(outer.Active());
}

struct EaseCase {
    Ease ease;
    double mid;  // value at t = 0.5
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

// Input outside 0 to 1 is clamped: -0.5 gives 0 and 1.5 gives 1. The ends must be exactly 0 and 1
// so that tweens can land on their targets.
TEST_P(Easing, EndpointsAreExactAndTheMidpointIsTheCurves) {
    const auto c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1);
    EXPECT_EQ(Evaluate(c.ease, -0.5), 0);
    EXPECT_EQ(Evaluate(c.ease, 1.5), 1);
    EXPECT_NEAR(Evaluate(c.ease, 0.5), c.mid, 1e-9);
}

// The midpoints follow from the curves, such as 1 - 0.5 * 0.5 * 0.5 = 0.875 for OutCubic.
// OutBack's is above 1 because it has already overshot.
INSTANTIATE_TEST_SUITE_P(Curves, Easing,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5}, EaseCase{Ease::InQuad, 0.25},
                                           EaseCase{Ease::OutQuad, 0.75},
                                           EaseCase{Ease::InCubic, 0.125},
                                           EaseCase{Ease::OutCubic, 0.875},
                                           EaseCase{Ease::InOutSine, 0.5},
                                           EaseCase{Ease::OutBack, 1.0876975}));

TEST(Easing, OutBackOvershootsAndInOutSineIsSymmetric) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7), 1);
    // Symmetry about the midpoint means that the values at t and 1 - t add up to 1.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25) + Evaluate(Ease::InOutSine, 0.75), 1, 1e-12);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25), (1 - std::cos(M_PI / 4)) / 2, 1e-12);
}

TEST(Tween, DefaultEaseIsOutQuadAndSettable) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    // No ease is set, so halfway x is 1 - 0.5 * 0.5 = 0.75, the OutQuad value. The y tween,
    // created after the default changes, reads 0.5 at its own midpoint.
    e.Tweens().MoveX(n, 1, 1);
    e.Frame(0.5);
    EXPECT_FLOAT_EQ(n.position.x, 0.75f);
    e.Tweens().SetDefaultEase(Ease::Linear);
    e.Tweens().MoveY(n, 1, 1);
    e.Frame(0.5);
    EXPECT_FLOAT_EQ(n.position.y, 0.5f);
}

TEST(Tween, HandlesOutliveTheEngine) {
    // Declared outside the engine's scope so that the handle, and the reference the callback holds
    // to it, stay valid while the engine is torn down. Calls made on the handle afterwards must do
    // nothing.
    Tween t;
    {
        Engine e(1);
        Node& n = e.Root().AddChild("n");
        t = e.Tweens().MoveX(n, 1, 1).OnComplete([&t] { t.Kill(); });  // a callback holding it
    }
    EXPECT_FALSE(t.Active());
    t.Kill(true);
    t.SetEase(Ease::Linear);
}

}  // namespace
}  // namespace tq::engine
