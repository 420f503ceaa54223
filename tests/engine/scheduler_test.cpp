/*
 * Checks the coroutine scheduler behind Engine::Start and Spawn: when waits resume, how cancelling
 * works, how nested routines and exceptions pass control, and when coroutine frames are freed.
 * Start runs a routine at once up to its first suspension, and Engine::Frame then moves it on:
 * updates run before waiting routines, and end-of-frame waits resume after the tweens. The
 * RoutineHandle from Start owns the routine, so tests keep it in a variable even if they never
 * read it; Detach and Spawn let the routine run without one. A Probe local shows through its
 * counter whether a coroutine frame still exists.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// Counts constructions and destructions so a test can tell whether a routine frame was freed.
struct Probe {
    int* alive;
    // Copying would not raise the counter but destroying the copy would lower it, so a Probe is
    // built in place and not copied.
    explicit Probe(int* a) : alive(a) { ++*alive; }
    ~Probe() { --*alive; }
};

// The count rises before the wait, so it is 1 right after Start and 1 + n after n frames.
Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

TEST(Scheduler, StartRunsToFirstSuspensionThenOneStepPerFrame) {
    Engine e(1);
    int steps = 0;
    auto h = e.Start(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    e.Frame(0.016);
    EXPECT_EQ(steps, 2);
    e.Frame(0.016);
    e.Frame(0.016);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(h.Done());
}

TEST(Scheduler, RoutineStartedDuringAFrameResumesInTheNextFrameOnly) {
    Engine e(1);
    int steps = 0;
    // Declared outside the callback, since a handle local to it would cancel the routine when the
    // callback returned.
    RoutineHandle h;
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 1) h = e.Start(CountFrames(steps));
    });
    e.Frame(0.1);
    EXPECT_EQ(steps, 1);  // its first step only; the routine step of the same frame skips it
    e.Frame(0.1);
    EXPECT_EQ(steps, 2);
}

// Writes the number of the frame it resumed in; the first frame is number 1, so a value still at 0
// means the wait is not over.
Routine WaitThenMark(double seconds, bool unscaled, uint64_t& frameDone, Engine& e) {
    if (unscaled)
        co_await UnscaledSeconds(seconds);
    else
        co_await Seconds(seconds);
    frameDone = e.FrameCount();
}

struct SecondsCase {
    double seconds;
    double dt;
    uint64_t frame;  // the frame in which accumulated time first reaches `seconds`
};

// GoogleTest finds this overload by argument type and uses it to print the parameter of a failing
// case.
void PrintTo(const SecondsCase& c, std::ostream* os) {
    *os << "wait " << c.seconds << " s at dt " << c.dt << " -> frame " << c.frame;
}

class SecondsTiming : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsTiming, ResumesInTheFrameWhereAccumulatedTimeReachesTheWait) {
    const auto c = GetParam();
    Engine e(1);
    uint64_t done = 0;
    auto h = e.Start(WaitThenMark(c.seconds, false, done, e));
    // The cap makes a wait that never ends fail the test instead of hanging it; the longest case
    // needs 60 frames.
    for (int i = 0; i < 400 && done == 0; ++i) e.Frame(c.dt);
    EXPECT_EQ(done, c.frame);
}

// Rows where dt goes evenly into the wait check that rounding in the running sum costs no extra
// frame. The others check that a wait ends in the first frame past it: 2.0 at 0.75 is still short
// at 1.5 and ends in frame 3.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, SecondsTiming,
    ::testing::Values(SecondsCase{0.5, 0.3, 2},         // 0.6 passes 0.5
                      SecondsCase{0.3, 0.1, 3},         // 0.1 x 3 sums a hair above 0.3
                      SecondsCase{0.7, 0.1, 7},         // 0.1 x 7 sums a hair below 0.7
                      SecondsCase{0.5, 1.0 / 60, 30},   // 30 frames at 60 Hz
                      SecondsCase{1.0, 1.0 / 60, 60},   //
                      SecondsCase{0.2, 0.07, 3},        // 0.21
                      SecondsCase{2.0, 0.75, 3},        // 2.25
                      SecondsCase{0.0, 0.5, 1}));       // a zero wait still yields a frame

TEST(Scheduler, ScaledWaitsFollowTheTimeScaleAndUnscaledOnesDoNot) {
    Engine e(1);
    e.SetTimeScale(0.5);
    uint64_t scaled = 0, unscaled = 0;
    auto a = e.Start(WaitThenMark(1.0, false, scaled, e));
    auto b = e.Start(WaitThenMark(1.0, true, unscaled, e));
    // At half speed each frame adds 0.125 s of game time, so 1.0 s takes 8 frames; in unscaled
    // time 4 frames of 0.25 are enough.
    for (int i = 0; i < 10; ++i) e.Frame(0.25);
    EXPECT_EQ(unscaled, 4u);
    EXPECT_EQ(scaled, 8u);
}

TEST(Scheduler, TimeScaleZeroHoldsGameTimeWaitsOnly) {
    Engine e(1);
    e.SetTimeScale(0);
    uint64_t scaled = 0, unscaled = 0;
    auto a = e.Start(WaitThenMark(0.1, false, scaled, e));
    auto b = e.Start(WaitThenMark(0.1, true, unscaled, e));
    for (int i = 0; i < 20; ++i) e.Frame(0.05);
    EXPECT_EQ(scaled, 0u);
    EXPECT_EQ(unscaled, 2u);
    // The scaled wait gained nothing in 20 frames, but it was held and not lost: two frames of
    // 0.05 now complete its 0.1 in frame 22.
    e.SetTimeScale(1);
    e.Frame(0.05);
    e.Frame(0.05);
    EXPECT_EQ(scaled, 22u);
}

Routine WaitFlag(const bool& flag, int& resumed) {
    // The condition reads the caller's flag by reference, so the flag must outlive the suspended
    // routine.
    co_await Until([&] { return flag; });
    ++resumed;
}

TEST(Scheduler, ConditionIsPolledEachFrameAndHoldsAtOnceWhenAlreadyTrue) {
    Engine e(1);
    bool flag = false;
    int resumed = 0;
    auto h = e.Start(WaitFlag(flag, resumed));
    e.Frame(0.1);
    e.Frame(0.1);
    EXPECT_EQ(resumed, 0);
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 3) flag = true;
    });
    e.Frame(0.1);  // set by this frame's update, seen by this frame's routine step
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(h.Done());

    auto again = e.Start(WaitFlag(flag, resumed));
    EXPECT_EQ(resumed, 2);  // no suspension at all
    EXPECT_TRUE(again.Done());
}

Routine HoldProbe(int& alive, int& after) {
    // Lives in the coroutine frame: alive drops when the routine ends or is destroyed, while after
    // rises only if the wait was completed.
    Probe p(&alive);
    co_await Seconds(10);
    ++after;
}

TEST(Scheduler, CancelWhileSuspendedDestroysTheFrameAndNeverResumes) {
    Engine e(1);
    int alive = 0, after = 0;
    auto h = e.Start(HoldProbe(alive, after));
    EXPECT_EQ(alive, 1);
    h.Cancel();
    // The frame of a suspended routine is destroyed inside Cancel, before any engine frame runs.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(h.Done());
    EXPECT_TRUE(h.Cancelled());
    // 200 frames make 20 s, twice the wait, so a resume that survived the cancel would show in
    // after.
    for (int i = 0; i < 200; ++i) e.Frame(0.1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(e.Routines().Count(), 0u);
}

TEST(Scheduler, DestroyingOrReplacingTheHandleCancels) {
    Engine e(1);
    int alive = 0, after = 0;
    {
        auto h = e.Start(HoldProbe(alive, after));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    auto h = e.Start(HoldProbe(alive, after));
    // The right side starts the new routine before the assignment cancels the old one, which
    // leaves one alive.
    h = e.Start(HoldProbe(alive, after));
    EXPECT_EQ(alive, 1);
    h = RoutineHandle();
    EXPECT_EQ(alive, 0);
}

TEST(Scheduler, DetachedAndSpawnedRoutinesRunToTheirEnd) {
    Engine e(1);
    int alive = 0, after = 0;
    // Without Detach the temporary handle would cancel the routine at the end of this statement.
    e.Start(HoldProbe(alive, after)).Detach();
    e.Spawn(HoldProbe(alive, after));
    EXPECT_EQ(alive, 2);
    // The 10 s wait takes about 100 frames of 0.1; the extra one leaves room for rounding in the
    // sum.
    for (int i = 0; i < 101; ++i) e.Frame(0.1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(e.Routines().Count(), 0u);
}

Routine CancelsItself(RoutineHandle& self, int& alive, std::vector<std::string>& log) {
    Probe p(&alive);
    // The test assigns self only after Start returns, so the routine must wait once before that
    // handle refers to it.
    co_await NextFrame();
    log.push_back("before cancel");
    // A coroutine frame cannot be destroyed while its own code is running, so the cancel is held
    // until the next suspension.
    self.Cancel();
    log.push_back("runs on to its next wait");
    co_await NextFrame();
    log.push_back("never");
}

TEST(Scheduler, CancelFromInsideItselfTakesEffectAtTheNextWait) {
    Engine e(1);
    int alive = 0;
    std::vector<std::string> log;
    RoutineHandle self;
    self = e.Start(CancelsItself(self, alive, log));
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"before cancel", "runs on to its next wait"}));
    // The probe is gone within the same frame, as soon as the routine reached its second wait.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(self.Done());
    e.Frame(0.1);
    EXPECT_EQ(log.size(), 2u);
}

Routine DropsOwnHandle(RoutineHandle& self, int& alive, int& after) {
    Probe p(&alive);
    co_await NextFrame();
    self = RoutineHandle();  // destroys the handle of the running routine
    co_await NextFrame();
    ++after;
}

TEST(Scheduler, DestroyingTheOwnHandleFromInsideIsSafe) {
    Engine e(1);
    int alive = 0, after = 0;
    RoutineHandle self;
    self = e.Start(DropsOwnHandle(self, alive, after));
    e.Frame(0.1);
    e.Frame(0.1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(after, 0);
}

Routine CancelsOther(RoutineHandle& other, int& steps) {
    co_await NextFrame();
    other.Cancel();
    ++steps;
    co_await NextFrame();
    ++steps;
}

TEST(Scheduler, CancelAnotherSuspendedRoutineFromInsideARoutine) {
    Engine e(1);
    int alive = 0, after = 0, steps = 0;
    RoutineHandle victim = e.Start(HoldProbe(alive, after));
    auto killer = e.Start(CancelsOther(victim, steps));
    e.Frame(0.1);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(victim.Done());
    e.Frame(0.1);
    // Cancelling the victim does not disturb the routine that did it, which goes on to its second
    // step.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(killer.Done());
}

// With frames at 0 it never suspends, and the awaiting parent carries on without waiting.
Routine Child(int& alive, std::vector<std::string>& log, int frames) {
    Probe p(&alive);
    log.push_back("child start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back("child end");
}

Routine Parent(int& alive, std::vector<std::string>& log, Engine& e, uint64_t& parentFrame) {
    Probe p(&alive);
    log.push_back("parent start");
    // The awaited child keeps its own coroutine frame while the parent's stays suspended, so two
    // probes are alive during this wait.
    co_await Child(alive, log, 2);
    parentFrame = e.FrameCount();
    log.push_back("parent after child");
    co_await Child(alive, log, 0);
    log.push_back("parent end");
}

TEST(Scheduler, NestedRoutineRunsInPlaceAndTheParentContinuesInTheSameFrame) {
    Engine e(1);
    int alive = 0;
    std::vector<std::string> log;
    uint64_t parentFrame = 0;
    auto h = e.Start(Parent(alive, log, e, parentFrame));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_EQ(alive, 2);
    e.Frame(0.1);
    e.Frame(0.1);
    // The child's second wait ends in frame 2, and the parent then runs through its second,
    // zero-frame child to its end in that same frame.
    EXPECT_EQ(parentFrame, 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent after child", "child start", "child end",
                                             "parent end"}));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(h.Done());
}

TEST(Scheduler, CancellingTheParentDestroysTheSuspendedChildToo) {
    Engine e(1);
    int alive = 0;
    std::vector<std::string> log;
    uint64_t parentFrame = 0;
    auto h = e.Start(Parent(alive, log, e, parentFrame));
    e.Frame(0.1);
    EXPECT_EQ(alive, 2);
    // Only the root's handle is cancelled, yet both probes go, because the child's frame is
    // destroyed along with the parent that awaits it.
    h.Cancel();
    EXPECT_EQ(alive, 0);
    e.Frame(0.1);
    e.Frame(0.1);
    EXPECT_EQ(log.size(), 2u);
}

Routine ChildCancelsRoot(RoutineHandle& root, int& alive, std::vector<std::string>& log) {
    Probe p(&alive);
    co_await NextFrame();
    root.Cancel();  // the root is on the stack (it awaits us): must wait for a suspension
    log.push_back("child goes on");
    co_await NextFrame();
    log.push_back("never");
}

Routine RootAwaitingChild(RoutineHandle& self, int& alive, std::vector<std::string>& log) {
    Probe p(&alive);
    co_await ChildCancelsRoot(self, alive, log);
    log.push_back("never");
}

TEST(Scheduler, ANestedRoutineCancellingItsRootIsSafe) {
    Engine e(1);
    int alive = 0;
    std::vector<std::string> log;
    RoutineHandle root;
    root = e.Start(RootAwaitingChild(root, alive, log));
    e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"child goes on"});
    // The child's second wait is the suspension the cancel was held for; there both the child and
    // the root are freed.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(root.Done());
}

// With frames at 0 it throws in its first step, out of Start or Spawn; with 1 it throws during the
// next engine frame.
Routine Thrower(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine Catcher(std::string& caught) {
    try {
        // The child's exception is rethrown at this co_await, so an ordinary try block works
        // across suspensions.
        co_await Thrower(1);
    } catch (const std::runtime_error& ex) {
        caught = ex.what();
    }
}

TEST(Scheduler, AnExceptionOfANestedRoutineReachesTheAwaitingRoutine) {
    Engine e(1);
    std::string caught;
    auto h = e.Start(Catcher(caught));
    EXPECT_NO_THROW(e.Frame(0.1));
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(h.Done());
}

TEST(Scheduler, AnEscapingExceptionLeavesFrameAndTheEngineCarriesOn) {
    Engine e(1);
    EXPECT_THROW(e.Spawn(Thrower(0)), std::runtime_error);  // first step: from Start/Spawn

    int steps = 0;
    uint64_t done = 0;
    // The order of these starts matters: one routine stands before the thrower and one behind it,
    // and neither may lose the frame that throws.
    auto counter = e.Start(CountFrames(steps));
    auto failing = e.Start(Thrower(1));
    auto waiter = e.Start(WaitThenMark(0.25, false, done, e));  // begins after the thrower
    EXPECT_THROW(e.Frame(0.1), std::runtime_error);
    EXPECT_TRUE(failing.Done());
    EXPECT_FALSE(failing.Cancelled());
    e.Frame(0.1);
    e.Frame(0.1);
    // One step from Start and one from each of three frames, the throwing one included.
    EXPECT_EQ(steps, 4);
    // The 0.25 s are reached at 0.3, in frame 3. Without the 0.1 of the frame that threw, the sum
    // would be 0.2 and the wait still open.
    EXPECT_EQ(done, 3u);  // the frame that threw still counted for the waits behind the thrower
    EXPECT_EQ(e.Routines().Count(), 1u);
}

// The operation is passed by value but shares its completion with the test's copy, which is how
// Complete reaches the waiting routine.
Routine AwaitOperation(Operation<std::string> op, std::string& got, uint64_t& frame, Engine& e) {
    got = co_await op;
    frame = e.FrameCount();
}

TEST(Scheduler, OperationResumesTheRoutineWithItsValue) {
    Engine e(1);
    Operation<std::string> op;
    std::string got;
    uint64_t frame = 0;
    auto h = e.Start(AwaitOperation(op, got, frame, e));
    e.Frame(0.1);
    EXPECT_EQ(got, "");
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 2) op.Complete("OK|5");
    });
    e.Frame(0.1);
    EXPECT_EQ(got, "OK|5");
    EXPECT_EQ(frame, 2u);
    // The first completion stands; a later one changes nothing.
    op.Complete("ignored");
    EXPECT_EQ(op.Value(), "OK|5");

    std::string second;
    auto again = e.Start(AwaitOperation(op, second, frame, e));
    EXPECT_EQ(second, "OK|5");  // already complete: no suspension
}

Routine AwaitPending(Pending p, int& done) {
    co_await p;
    ++done;
}

TEST(Scheduler, PendingCompletedBetweenFramesResumesInTheNextFrame) {
    Engine e(1);
    Pending p;
    int done = 0;
    auto h = e.Start(AwaitPending(p, done));
    p.Complete();
    // Complete does not resume the waiter on the caller's stack; that is left to the next frame.
    EXPECT_EQ(done, 0);
    e.Frame(0.1);
    EXPECT_EQ(done, 1);
}

// The handle is taken by reference, so awaiting it does not take over ownership and the test can
// still cancel the target.
Routine AwaitHandle(const RoutineHandle& other, int& done) {
    co_await other;
    ++done;
}

TEST(Scheduler, AwaitingAnotherRoutinesHandleWaitsForItsEndOrCancel) {
    Engine e(1);
    int alive = 0, after = 0, done = 0;
    auto target = e.Start(HoldProbe(alive, after));
    auto waiter = e.Start(AwaitHandle(target, done));
    e.Frame(0.1);
    EXPECT_EQ(done, 0);
    target.Cancel();
    e.Frame(0.1);
    EXPECT_EQ(done, 1);
}

Routine EndOfFrameProbe(Engine& e, Node& node, std::vector<float>& seen) {
    co_await EndOfFrame();
    seen.push_back(node.position.x);  // after this frame's tweens
    co_await EndOfFrame();  // awaited in the end-of-frame step: the next frame's
    seen.push_back(static_cast<float>(e.FrameCount()));
}

TEST(Scheduler, EndOfFrameResumesAfterTheTweensOfTheFrame) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    e.Tweens().Move(n, {10, 0}, 0.1);
    RoutineHandle h;
    std::vector<float> seen;
    e.AddUpdate([&](double) {
        // Started in the update step, before the frame's tweens have moved the node, so reading x
        // as 10 proves the wait ended after them.
        if (e.FrameCount() == 1) h = e.Start(EndOfFrameProbe(e, n, seen));
    });
    e.Frame(0.1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 10.0f);
    e.Frame(0.1);
    // The second value is the frame number, stored as a float to share the vector: the second wait
    // ended in frame 2.
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 2.0f}));
}

Routine HoldsHandleOfOther(RoutineHandle other, int& alive) {
    // The handle becomes a local of the coroutine frame, so destroying this routine also cancels
    // the one it holds.
    RoutineHandle owned = std::move(other);
    Probe p(&alive);
    co_await Seconds(100);
}

TEST(Scheduler, EngineDestructionFreesSuspendedRoutinesAndLeavesHandlesSafe) {
    int alive = 0, after = 0;
    // Declared before the engine's scope so that the handle is still there after the engine has
    // gone.
    RoutineHandle outlives;
    {
        Engine e(1);
        outlives = e.Start(HoldProbe(alive, after));
        auto inner = e.Start(HoldProbe(alive, after));
        // When the engine is destroyed, freeing this routine cancels another one in the middle of
        // the teardown, and each frame must still be freed exactly once.
        e.Spawn(HoldsHandleOfOther(std::move(inner), alive));  // a frame owning another's handle
        e.Frame(0.1);
        // Two routines holding a probe, plus the one that owns the second one's handle.
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(outlives.Done());
    // Must do nothing, as the scheduler the routine belonged to no longer exists.
    outlives.Cancel();
}

TEST(Scheduler, StopAllCancelsEverything) {
    Engine e(1);
    int alive = 0, after = 0, steps = 0;
    e.Spawn(HoldProbe(alive, after));
    auto h = e.Start(CountFrames(steps));
    // Reaches the spawned routine, which has no handle, as well as the one held by h.
    e.Routines().StopAll();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(h.Done());
    EXPECT_EQ(e.Routines().Count(), 0u);
}

}  // namespace
}  // namespace tq::engine
