/*
 * Checks what ends a routine besides its own return: the destruction of an owner node, a
 * RoutineGroup, or the engine's Shutdown. Destroying a node cancels the routines started on it and
 * on its descendants, and a group cancels its members through CancelAll or at its own end. The
 * RoutineRef returned by these starts can observe, await and cancel, but dropping it leaves the
 * routine running, unlike the RoutineHandle of a start without an owner.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// Holds the node across waits and writes to it after each one, as a battle routine moving its
// hero does. Without ownership the write after the node's destruction lands in freed memory.
Routine MoveEachFrame(Node& node, int& steps) {
    for (;;) {
        co_await Seconds(0.1);
        node.position.x += 1;
        ++steps;
    }
}

TEST(RoutineGroup, DestroyingTheOwnerNodeCancelsItsRoutinesBeforeTheyResume) {
    Engine e(1);
    Node& hero = e.Root().AddChild("hero");
    int steps = 0;
    RoutineRef ref = e.Start(MoveEachFrame(hero, steps), hero);
    e.Frame(0.1);
    EXPECT_EQ(steps, 1);
    hero.Destroy();
    // Cancellation is immediate, with no frame needed in between.
    EXPECT_TRUE(ref.Done());
    EXPECT_TRUE(ref.Cancelled());
    for (int i = 0; i < 3; ++i) e.Frame(0.1);  // the node's memory is freed after the first
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(e.Routines().Count(), 0u);
}

TEST(RoutineGroup, DestroyingAnAncestorCancelsTheRoutinesOfTheWholeSubtree) {
    Engine e(1);
    Node& area = e.Root().AddChild("area");
    Node& icon = area.AddChild("icon");
    int a = 0, b = 0;
    e.Start(MoveEachFrame(area, a), area);
    e.Start(MoveEachFrame(icon, b), icon);
    area.Destroy();
    for (int i = 0; i < 3; ++i) e.Frame(0.1);
    // Neither routine got past its first wait; icon was never destroyed directly, only as part of
    // the area.
    EXPECT_EQ(a + b, 0);
}

Routine DestroyOwnerThenWait(Node& owner, bool& resumed) {
    owner.Destroy();
    co_await NextFrame();
    resumed = true;
}

TEST(RoutineGroup, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    Engine e(1);
    Node& fx = e.Root().AddChild("fx");
    bool resumed = false;
    // Start runs the body up to its first wait, so the owner is destroyed inside this call and the
    // routine is over when it returns.
    RoutineRef ref = e.Start(DestroyOwnerThenWait(fx, resumed), fx);
    EXPECT_TRUE(ref.Done());
    e.Frame(0.1);
    EXPECT_FALSE(resumed);
}

TEST(RoutineGroup, ARoutineOnADestroyedNodeNeverRuns) {
    Engine e(1);
    Node& gone = e.Root().AddChild("gone");
    gone.Destroy();
    int steps = 0;
    // No frame has run since Destroy, so the node is not yet freed and may still be passed.
    RoutineRef ref = e.Start(MoveEachFrame(gone, steps), gone);
    EXPECT_TRUE(ref.Done());
    EXPECT_EQ(e.Routines().Count(), 0u);
}

Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

TEST(RoutineGroup, CancelAllEndsEveryMemberAndFinishedMembersAreDropped) {
    Engine e(1);
    RoutineGroup group(e.Routines());
    int a = 0, b = 0;
    group.Start(Forever(a));
    RoutineRef second = group.Start(Forever(b));
    EXPECT_EQ(group.Count(), 2u);
    e.Frame(0.1);
    group.CancelAll();
    e.Frame(0.1);
    // One step came from Start and one from the first frame; the frame after CancelAll adds none.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(second.Cancelled());
    EXPECT_EQ(group.Count(), 0u);
}

Routine WaitFor(RoutineRef other, bool& done) {
    co_await other;
    done = true;
}

TEST(RoutineGroup, AReferenceCanBeAwaitedAndLettingItGoCancelsNothing) {
    Engine e(1);
    RoutineGroup group(e.Routines());
    int steps = 0;
    bool done = false;
    RoutineRef worker = group.Start(Forever(steps));
    // The handle is kept because dropping it would cancel the waiter.
    auto waiter = e.Start(WaitFor(worker, done));
    { RoutineRef copy = worker; }
    e.Frame(0.1);
    EXPECT_FALSE(done);
    // A cancelled routine releases those awaiting it just as a finished one does.
    worker.Cancel();
    e.Frame(0.1);
    EXPECT_TRUE(done);
}

TEST(RoutineGroup, TheGroupsEndCancelsItsMembers) {
    Engine e(1);
    int steps = 0;
    RoutineRef ref;
    {
        RoutineGroup group(e.Routines());
        ref = group.Start(Forever(steps));
    }
    EXPECT_TRUE(ref.Cancelled());
    e.Frame(0.1);
    EXPECT_EQ(steps, 1);
}

// Its destructor reports to a flag owned by the test, as a routine's local that touches a
// manager would.
struct Reporter {
    bool* alive;
    ~Reporter() { *alive = false; }
};

Routine HoldReporter(bool& alive) {
    // This local lives in the coroutine frame, so its destructor runs when a cancel destroys the
    // suspended routine.
    Reporter r{&alive};
    for (;;) co_await NextFrame();
}

TEST(Engine, ShutdownCancelsRoutinesAndKillsTweensWhileTheirTargetsStillExist) {
    Engine e(1);
    bool alive = true;
    e.Spawn(HoldReporter(alive));
    Node& n = e.Root().AddChild("n");
    e.Tweens().Move(n, {10, 0}, 5);
    e.Frame(0.1);
    e.Shutdown();
    // Checked while the engine still exists, so it is Shutdown and not the engine's destructor
    // that freed the routine.
    EXPECT_FALSE(alive);
    EXPECT_EQ(e.Routines().Count(), 0u);
    EXPECT_EQ(e.Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace tq::engine
