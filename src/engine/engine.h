#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/operation.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/routine_group.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"

namespace tq::engine {

// The frame loop of one game, with its routines, tweens, node tree and random generator. The
// front end drives it with real frame times, the headless runner and the tests with a fixed one;
// nothing here reads a clock of its own.
//
// One Frame(dt), unless paused (then nothing happens at all):
//   1. the frame counter grows; game time advances by dt x TimeScale(), real time by dt;
//   2. the per-frame updates, in the order they were added, with the scaled dt (an update added
//      during the frame first runs in the next one; one removed during the frame no longer runs);
//   3. the tweens advance, in creation order (their completion callbacks run here);
//   4. the routines whose wait is over resume, in the order their waits began: next frame, game
//      or real seconds, conditions, tween ends, operations, other routines' ends;
//   5. the routines waiting for the end of the frame resume;
//   6. the nodes destroyed during the frame are freed.
// Anything that starts waiting during a frame is first checked in the next frame, so a tween or
// wait of d seconds begun at game time t ends in the first frame whose time reaches t + d (a
// routine that awaits a tween resumes in the same frame the tween ends in). Started routines run
// at once up to their first co_await.
//
// Exceptions are not swallowed: one thrown by an update, a tween callback, a routine or a wait
// condition leaves Frame() at once (from Start()/Spawn() for a routine's first step). The routine
// that threw is finished and destroyed; the rest of that frame's work is skipped, and the next
// Frame() carries on with everything else, none of it losing time.
class Engine {
public:
    using UpdateFn = std::function<void(double dt)>;
    using NotifyFn = std::function<void()>;

    explicit Engine(uint32_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(double dt);

    int AddUpdate(UpdateFn fn);
    void RemoveUpdate(int id);

    // Going to the background stops frames; coming back notifies the resume handlers.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    void OnPause(NotifyFn fn) { pauseHandlers_.push_back(std::move(fn)); }
    void OnResume(NotifyFn fn) { resumeHandlers_.push_back(std::move(fn)); }

    uint64_t FrameCount() const { return frameCount_; }

    // Time of the current (or last) frame and in total: game time is scaled, real time is not.
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double TimeScale() const { return timeScale_; }
    // Negative values (and NaN) count as 0 (game time stands still; real-time waits and tweens go
    // on).
    void SetTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }

    uint32_t Seed() const { return seed_; }
    // The plain random range of the game's rules.
    Random& Rand() { return random_; }
    // Draws that only change what is shown (shake directions, where an effect or a number
    // appears): a generator of their own, seeded from the engine's seed, so that turning an
    // animation off does not move the game's draws.
    Random& PresentationRand() { return presentationRandom_; }
    NodeTree& Tree() { return tree_; }
    Node& Root() { return tree_.Root(); }
    const Node& Root() const { return tree_.Root(); }
    TweenManager& Tweens() { return tweens_; }
    Scheduler& Routines() { return scheduler_; }

    [[nodiscard]] RoutineHandle Start(Routine routine) { return scheduler_.Start(std::move(routine)); }
    // Starts a routine owned by `owner`: destroying the node cancels it. A routine that touches a
    // node across a wait must be started this way. On a destroyed node the routine never runs.
    RoutineRef Start(Routine routine, Node& owner);
    void Spawn(Routine routine) { scheduler_.Spawn(std::move(routine)); }

    // Ends everything that could still call into the game: every routine is cancelled (its
    // locals' destructors run now) and every tween killed. The owner of the engine calls this
    // before the objects its routines and tweens reach are destroyed; frames still run after it.
    void Shutdown();

private:
    struct Update {
        int id;
        UpdateFn fn;
        bool removed;  // during the walk over the updates: skipped, erased after it
    };
    void RunUpdates();

    std::vector<std::unique_ptr<Update>> updates_;  // by id; boxed so that adding moves none
    bool runningUpdates_ = false;
    bool updatesRemoved_ = false;
    std::vector<NotifyFn> pauseHandlers_;
    std::vector<NotifyFn> resumeHandlers_;
    int nextId_ = 1;
    bool paused_ = false;
    bool inFrame_ = false;
    uint64_t frameCount_ = 0;
    uint32_t seed_;
    double timeScale_ = 1;
    double deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;

    // Destroyed in reverse: routines first (their frames may still kill tweens or destroy nodes),
    // then tweens, then the nodes they point at.
    Random random_;
    Random presentationRandom_;
    NodeTree tree_;
    TweenManager tweens_;
    Scheduler scheduler_;
};

}  // namespace tq::engine
