// Awaiting a routine, an operation or a tween is woken by the event itself rather than polled. A
// woken routine must still resume exactly where a poll would have found the event: in the first
// routine step after it, at its place in the order the waits began, and never in the frame its
// wait began in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

Routine AwaitOp(Engine& e, Operation<int> op, std::string name, std::vector<std::string>& log) {
    const int v = co_await op;
    log.push_back(name + "=" + std::to_string(v) + "@" + std::to_string(e.FrameCount()));
}

Routine NextFrameThen(Engine& e, std::string name, std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back(name + "@" + std::to_string(e.FrameCount()));
}

Routine CompleteAfterFrames(Operation<int> op, int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    op.Complete(value);
}

TEST(WaitSignal, ACompletionInTheRoutineStepWakesLaterWaitsNowAndEarlierOnesNextFrame) {
    Engine e(1);
    std::vector<std::string> log;
    Operation<int> op;
    auto early = e.Start(AwaitOp(e, op, "early", log));    // began before the completer
    auto done = e.Start(CompleteAfterFrames(op, 1, 7));    // completes in frame 1's routine step
    auto late = e.Start(AwaitOp(e, op, "late", log));      // began after it: sees it in frame 1
    auto marker = e.Start(NextFrameThen(e, "marker", log));
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"late=7@1", "marker@1"}));
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"late=7@1", "marker@1", "early=7@2"}));
}

TEST(WaitSignal, ACompletionBeforeTheRoutineStepResumesEveryWaiterInStartOrder) {
    Engine e(1);
    std::vector<std::string> log;
    Operation<int> op;
    std::vector<RoutineHandle> waiters;
    for (const char* name : {"a", "b", "c", "d"}) waiters.push_back(e.Start(AwaitOp(e, op, name, log)));
    auto marker = e.Start(NextFrameThen(e, "marker", log));
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 2) op.Complete(3);
    });
    e.Frame(0.1);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "marker@1") != log.end());
    log.clear();
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a=3@2", "b=3@2", "c=3@2", "d=3@2"}));
}

Routine BeginAwaitInUpdate(Engine& e, Operation<int> op, std::vector<std::string>& log) {
    const int v = co_await op;
    log.push_back("got " + std::to_string(v) + "@" + std::to_string(e.FrameCount()));
}

TEST(WaitSignal, AWaitBegunInAFrameIsNotWokenInThatFramesRoutineStep) {
    Engine e(1);
    std::vector<std::string> log;
    Operation<int> op;
    RoutineHandle h;
    e.AddUpdate([&](double) {
        if (e.FrameCount() == 1) h = e.Start(BeginAwaitInUpdate(e, op, log));
    });
    e.Tweens().DelayedCall(0.1, [&] { op.Complete(5); });  // completes in frame 1's tweens
    e.Frame(0.1);
    EXPECT_TRUE(log.empty());
    e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"got 5@2"});
}

TEST(WaitSignal, ACompletionBetweenFramesOrAfterTheEngineIsGoneIsSafe) {
    std::vector<std::string> log;
    Operation<int> op;
    Operation<int> outlives;
    {
        Engine e(1);
        auto a = e.Start(AwaitOp(e, op, "a", log));
        auto cancelled = e.Start(AwaitOp(e, op, "cancelled", log));
        e.Spawn(AwaitOp(e, outlives, "never", log));
        cancelled.Cancel();
        op.Complete(1);  // between frames: resumes in the next frame
        EXPECT_TRUE(log.empty());
        e.Frame(0.1);
        EXPECT_EQ(log, std::vector<std::string>{"a=1@1"});
    }
    outlives.Complete(2);  // its waiter died with the engine
    EXPECT_EQ(log, std::vector<std::string>{"a=1@1"});
    EXPECT_EQ(outlives.Value(), 2);
}

Routine AwaitRoutine(Engine& e, const RoutineHandle& other, std::string name, std::vector<std::string>& log) {
    co_await other;
    log.push_back(name + "@" + std::to_string(e.FrameCount()));
}

Routine FinishAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

TEST(WaitSignal, AwaitingARoutineFollowsItsEndWithinTheStep) {
    Engine e(1);
    std::vector<std::string> log;
    RoutineHandle target;
    auto before = e.Start(AwaitRoutine(e, target, "before", log));  // a handle not started yet
    EXPECT_EQ(log, std::vector<std::string>{"before@0"});           // counts as done: no wait
    target = e.Start(FinishAfter(2));
    auto earlier = e.Start(AwaitRoutine(e, target, "earlier", log));
    e.Frame(0.1);
    // Begun after the target's second wait (started in frame 1's step), so its turn in frame 2
    // comes after the target ended there; `earlier` had its turn before: it resumes in frame 3.
    auto later = e.Start(AwaitRoutine(e, target, "later", log));
    e.Frame(0.1);
    EXPECT_TRUE(target.Done());
    EXPECT_EQ(log, (std::vector<std::string>{"before@0", "later@2"}));
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"before@0", "later@2", "earlier@3"}));
}

Routine CancelAt(Engine& e, RoutineHandle& victim, uint64_t frame) {
    while (e.FrameCount() < frame) co_await NextFrame();
    victim.Cancel();
}

TEST(WaitSignal, ARoutineCancelledLaterInTheStepWakesItsWaitersInTheNextFrame) {
    Engine e(1);
    std::vector<std::string> log;
    RoutineHandle victim = e.Start(FinishAfter(100));
    auto waiter = e.Start(AwaitRoutine(e, victim, "waiter", log));
    auto killer = e.Start(CancelAt(e, victim, 3));  // its turn comes after the waiter's
    for (int i = 0; i < 3; ++i) e.Frame(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(victim.Cancelled());
    e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"waiter@4"});
}

Routine AwaitTweenLog(Engine& e, Tween t, std::string name, std::vector<std::string>& log) {
    const bool completed = co_await t;
    log.push_back(name + (completed ? " done@" : " killed@") + std::to_string(e.FrameCount()));
}

Routine KillAfter(Tween t, double seconds) {
    co_await Seconds(seconds);
    t.Kill();
}

TEST(WaitSignal, TweenEndsWakeInTheFrameTheyEndOrTheNextWhenKilledAfterTheTurn) {
    Engine e(1);
    std::vector<std::string> log;
    Node& n = e.Root().AddChild("n");
    Tween quick = e.Tweens().MoveX(n, 1, 0.2);
    Tween slow = e.Tweens().MoveY(n, 1, 10);
    Tween other = e.Tweens().Fade(n, 0, 10);
    auto a = e.Start(AwaitTweenLog(e, quick, "quick", log));
    auto b = e.Start(AwaitTweenLog(e, slow, "slow", log));
    auto killer = e.Start(KillAfter(slow, 0.3));    // after b's turn: b resumes in frame 4
    auto killer2 = e.Start(KillAfter(other, 0.3));  // before c's turn: c resumes in frame 3
    auto c = e.Start(AwaitTweenLog(e, other, "other", log));
    for (int i = 0; i < 3; ++i) e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"quick done@2", "other killed@3"}));
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"quick done@2", "other killed@3", "slow killed@4"}));
    // An ended tween and an empty handle do not suspend at all.
    auto d = e.Start(AwaitTweenLog(e, quick, "again", log));
    auto f = e.Start(AwaitTweenLog(e, Tween(), "empty", log));
    EXPECT_EQ(log.back(), "empty killed@4");
}

TEST(WaitSignal, ATweenKilledWithItsNodeWakesItsWaiter) {
    Engine e(1);
    std::vector<std::string> log;
    Node& fx = e.Root().AddChild("fx");
    auto h = e.Start(AwaitTweenLog(e, e.Tweens().Move(fx, {5, 5}, 3), "fx", log));
    e.Frame(0.1);
    fx.Destroy();
    e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"fx killed@2"});
}

Routine AwaitPending(Engine& e, Pending p, int& frame) {
    co_await p;
    frame = static_cast<int>(e.FrameCount());
}

TEST(WaitSignal, ARoutineCancelledWhileWaitingIsNeitherResumedNorKeptByTheOperation) {
    Engine e(1);
    Pending p;
    int frame = 0;
    for (int i = 0; i < 1000; ++i) {
        auto h = e.Start(AwaitPending(e, p, frame));  // cancelled at the end of each iteration
    }
    EXPECT_EQ(e.Routines().Count(), 0u);
    auto kept = e.Start(AwaitPending(e, p, frame));
    p.Complete();
    e.Frame(0.1);
    EXPECT_EQ(frame, 1);
    EXPECT_LE(e.Routines().WaitStorage(), 4u);
}

Routine ConditionCancelsItself(RoutineHandle& self, int& polls) {
    co_await Until([&] {
        if (++polls < 2) return false;
        self.Cancel();
        return true;
    });
    ++polls;  // never: cancelled
}

Routine ThrowingCondition(int& polls, int& resumed) {
    co_await Until([&] {
        if (++polls == 2) throw std::runtime_error("condition");
        return polls >= 4;
    });
    ++resumed;
}

TEST(WaitSignal, ConditionsStillPolledCanCancelThemselvesOrThrowAndStayWaiting) {
    Engine e(1);
    int polls = 0;
    RoutineHandle self;
    self = e.Start(ConditionCancelsItself(self, polls));  // the first poll is at the co_await
    EXPECT_EQ(polls, 1);
    e.Frame(0.1);
    EXPECT_EQ(polls, 2);
    EXPECT_TRUE(self.Cancelled());

    int thrownPolls = 0, resumed = 0;
    auto t = e.Start(ThrowingCondition(thrownPolls, resumed));
    EXPECT_THROW(e.Frame(0.1), std::runtime_error);
    e.Frame(0.1);
    EXPECT_EQ(thrownPolls, 3);
    EXPECT_EQ(resumed, 0);
    e.Frame(0.1);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace tq::engine
