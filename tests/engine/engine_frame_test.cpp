/*
 * Steps an Engine by hand and checks what happens in a frame, in which order and on which clock. A
 * frame runs the updates, then the tweens, then the routines waiting for the next frame, and last
 * those waiting for its end. Scaled time drives updates and ordinary tweens, while unscaled tweens
 * ignore the time scale. Further tests cover pausing, callbacks that throw, nested frames and a
 * coroutine that chains several tweens.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// The wait comes before the first log entry, so starting the routine logs nothing. The coroutine
// keeps a reference to the log, which therefore has to exist whenever it resumes.
Routine LogEachFrame(std::vector<std::string>& log) {
    for (;;) {
        co_await NextFrame();
        log.push_back("routine");
    }
}

Routine LogEndOfFrame(std::vector<std::string>& log) {
    for (;;) {
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
}

TEST(Engine, FrameRunsUpdatesThenTweensThenRoutinesThenEndOfFrame) {
    Engine e(1);
    std::vector<std::string> log;
    Node& n = e.Root().AddChild("n");
    auto r = e.Start(LogEachFrame(log));
    auto end = e.Start(LogEndOfFrame(log));
    // A length of 0.1 lets the tween finish within the single frame below. The update is
    // registered last yet logged first, so the order comes from the frame and not from
    // registration.
    e.Tweens().MoveX(n, 1, 0.1).OnComplete([&] { log.push_back("tween"); });
    e.AddUpdate([&](double) { log.push_back("update"); });
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "tween", "routine", "end of frame"}));
}

TEST(Engine, UpdatesGetTheScaledFrameTimeAndTheClocksAdvance) {
    Engine e(1);
    std::vector<double> seen;
    e.AddUpdate([&](double dt) { seen.push_back(dt); });
    e.SetTimeScale(0.5);
    e.Frame(0.2);
    // A negative scale is stored as 0. The frames therefore pass on 0.2 * 0.5 = 0.1 and then 0,
    // while the unscaled clock still adds up to 0.4.
    e.SetTimeScale(-3);
    e.Frame(0.2);
    EXPECT_EQ(seen, (std::vector<double>{0.1, 0}));
    EXPECT_DOUBLE_EQ(e.Time(), 0.1);
    EXPECT_DOUBLE_EQ(e.UnscaledTime(), 0.4);
    EXPECT_DOUBLE_EQ(e.UnscaledDeltaTime(), 0.2);
    EXPECT_EQ(e.TimeScale(), 0);
}

TEST(Engine, UpdatesAddedOrRemovedDuringAFrame) {
    Engine e(1);
    std::vector<std::string> log;
    int second = 0;
    // The lambda reads second by reference, because that id is assigned only after this call.
    // Removing a later update takes effect within the same frame, but an added one waits for the
    // next.
    const int first = e.AddUpdate([&](double) {
        log.push_back("first");
        e.RemoveUpdate(second);
        e.AddUpdate([&](double) { log.push_back("added"); });
    });
    second = e.AddUpdate([&](double) { log.push_back("second"); });
    e.AddUpdate([&](double) { log.push_back("third"); });
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    e.RemoveUpdate(first);
    log.clear();
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
}

TEST(Engine, PauseStopsFramesAndNotifiesOnce) {
    Engine e(1);
    int pauses = 0, resumes = 0, updates = 0;
    e.OnPause([&] { ++pauses; });
    e.OnResume([&] { ++resumes; });
    e.AddUpdate([&](double) { ++updates; });
    Node& n = e.Root().AddChild("n");
    e.Tweens().MoveX(n, 1, 1).SetEase(Ease::Linear);
    e.Pause();
    e.Pause();
    // Time that passes while paused is discarded: after the resume, one frame of 0.5 puts the
    // one-second move exactly halfway.
    e.Frame(0.5);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(n.position.x, 0);
    EXPECT_EQ(e.FrameCount(), 0u);
    e.Resume();
    e.Resume();
    e.Frame(0.5);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(n.position.x, 0.5f);
}

TEST(Engine, AThrowingTweenCallbackLeavesFrameWithoutLosingOtherTweensTime) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    // Created before the move, so its exception leaves the frame before the move has written a
    // position.
    e.Tweens().DelayedCall(0.1, [] { throw std::runtime_error("callback"); });
    e.Tweens().MoveX(n, 1, 0.2).SetEase(Ease::Linear);
    EXPECT_THROW(e.Frame(0.1), std::runtime_error);
    EXPECT_EQ(n.position.x, 0);  // not yet written in the frame that threw...
    e.Frame(0.1);
    EXPECT_EQ(n.position.x, 1);  // ...but its time was counted
    EXPECT_EQ(e.Tweens().ActiveCount(), 0u);
}

TEST(Engine, AThrowingUpdateSkipsTheRestOfTheFrameButNoTimeIsLost) {
    Engine e(1);
    Node& n = e.Root().AddChild("n");
    e.Tweens().MoveX(n, 1, 0.2).SetEase(Ease::Linear);
    uint64_t waited = 0;
    struct Local {
        // A static function with parameters, since a coroutine keeps those in its own frame; a
        // capturing lambda would have to outlive every suspension. The references still need their
        // targets to exist.
        static Routine Wait(Engine& e, uint64_t& done) {
            co_await Seconds(0.2);
            // Stores the frame in which the wait ended. The value 2 shows that the frame that
            // threw counted towards both the 0.2 seconds and the frame number.
            done = e.FrameCount();
        }
    };
    auto h = e.Start(Local::Wait(e, waited));
    const int id = e.AddUpdate([](double) { throw std::runtime_error("update"); });
    EXPECT_THROW(e.Frame(0.1), std::runtime_error);
    EXPECT_EQ(n.position.x, 0);
    e.RemoveUpdate(id);
    e.Frame(0.1);
    EXPECT_EQ(n.position.x, 1);
    EXPECT_EQ(waited, 2u);
}

TEST(Engine, FrameFromInsideAFrameIsRefused) {
    Engine e(1);
    e.AddUpdate([&](double) { e.Frame(0.1); });
    EXPECT_THROW(e.Frame(0.1), std::logic_error);
    // Relies on a new engine giving its first update the id 1. The frame after that must run, so
    // the exception may not leave the engine marked as still inside a frame.
    e.RemoveUpdate(1);
    EXPECT_NO_THROW(e.Frame(0.1));
}

// A routine driving tweens the way the battle's attack routine does: dash out and back on real
// time, stopping where it is when the hero is hit (checked by the move itself, each frame after it
// wrote its position), then fly a projectile and strike on arrival.
Routine Dash(Engine& e, Node& hero, const bool& isHit, std::vector<std::string>& log) {
    // Copied before the dash moves the hero; the way back and the start of the projectile both
    // need the original place.
    const Vec2 anchor = hero.position;
    Tween out = e.Tweens().MoveX(hero, anchor.x - 10, 0.2).SetEase(Ease::Linear).SetUnscaled();
    // The captured copy refers to the same tween, so killing it ends the dash being awaited. isHit
    // is captured by reference so that a hit during the dash is seen.
    out.OnUpdate([out, &isHit]() mutable {
        if (isHit) out.Kill();
    });
    // Awaiting a tween gives true when it ran to its end and false when it was killed.
    if (!co_await out) {
        log.push_back("stopped");
        co_return;
    }
    co_await e.Tweens().MoveX(hero, anchor.x, 0.2).SetEase(Ease::Linear).SetUnscaled();
    Node& bullet = hero.Parent()->AddChild("bullet");
    bullet.position = anchor;
    co_await e.Tweens().Move(bullet, {-100, 0}, 1).SetEase(Ease::Linear);
    bullet.Destroy();
    log.push_back("strike@" + std::to_string(e.FrameCount()));
}

TEST(Engine, AttackLikeRoutineStrikesAfterDashAndFlight) {
    Engine e(1);
    Node& area = e.Root().AddChild("WarArea");
    Node& hero = area.AddChild("hero");
    hero.position = {50, 0};
    bool isHit = false;
    std::vector<std::string> log;
    e.SetTimeScale(0.5);  // the dash ignores it, the flight does not
    auto h = e.Start(Dash(e, hero, isHit, log));
    // The limit of 40 frames keeps the loop from running forever if the routine never logs.
    for (int i = 0; i < 40 && log.empty(); ++i) e.Frame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"strike@24"});  // 2 + 2 frames of dash, 20 of flight
    EXPECT_EQ(hero.position, Vec2(50, 0));
    EXPECT_EQ(area.ChildCount(), 1u);

    log.clear();
    auto again = e.Start(Dash(e, hero, isHit, log));
    // Two frames of 0.05 are half of the 0.2 dash, so the hero has covered 5 of its 10 units when
    // the hit is noticed, after that frame's position was written.
    e.Frame(0.05);
    isHit = true;
    e.Frame(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"stopped"});
    EXPECT_FLOAT_EQ(hero.position.x, 45);  // stopped where it was
}

}  // namespace
}  // namespace tq::engine
