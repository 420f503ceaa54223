#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/routine.h"
#include "engine/routine_group.h"

namespace tq::engine {

// Resumes the routines of one engine on the main thread. Started routines run at once up to their
// first co_await; after that they are resumed only from the engine's frame: waits are checked in
// the order they began, and a wait that began during a frame is first checked in the next frame
// (except EndOfFrame). All wait times count from the frame after the wait began.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first suspension and returns its owning handle. An
    // exception escaping that first step is rethrown here (the routine is then finished).
    [[nodiscard]] RoutineHandle Start(Routine routine);
    // Starts the routine as a member of `group`, which owns it from before its first step.
    RoutineRef StartIn(RoutineGroup& group, Routine routine);
    // Starts a routine that nobody owns: it runs to its end (or StopAll, or the scheduler's end).
    void Spawn(Routine routine);
    // Cancels every routine (running ones at their next suspension).
    void StopAll();
    // Started routines that have not finished.
    size_t Count() const { return roots_.size(); }

    // Driven by the engine, in this order within a frame.
    void BeginFrame(uint64_t frame, double dt, double unscaledDt);
    void RunRoutines();
    void RunEndOfFrame();
    void EndFrame();

    // Used by the awaitables: registers the wait of a suspending routine; false to continue at once.
    bool Suspend(Routine::Handle h, const WaitAwaiter& wait);
    void DropWait(uint64_t key) { waits_.erase(key); }
    void Cancel(detail::RoutineState& state);

private:
    std::shared_ptr<detail::RoutineState> Launch(Routine routine, RoutineGroup* group);

    enum class Phase { Outside, Frame, EndOfFrame };
    struct Wait {
        Routine::Handle handle;  // the innermost routine frame to resume
        detail::RoutineState* root;
        detail::WaitKind kind;
        uint64_t frame;  // frame in which the wait began (EndOfFrame: the frame it is due in)
        double seconds;
        double elapsed = 0;
        std::function<bool()> until;
    };

    void ResumeWait(std::map<uint64_t, Wait>::iterator it);
    void Resume(const std::shared_ptr<detail::RoutineState>& root, std::coroutine_handle<> h);
    void Finish(detail::RoutineState& root, bool cancelled);

    std::map<uint64_t, std::shared_ptr<detail::RoutineState>> roots_;
    std::map<uint64_t, Wait> waits_;
    uint64_t nextRootId_ = 1;
    uint64_t nextWaitKey_ = 1;
    uint64_t frame_ = 0;
    double dt_ = 0, unscaledDt_ = 0;
    Phase phase_ = Phase::Outside;
};

}  // namespace tq::engine
