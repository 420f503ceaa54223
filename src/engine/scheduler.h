#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/routine_group.h"
#include "engine/time_sum.h"

namespace tq::engine {

// Resumes the routines of one engine on the main thread. Started routines run at once up to their
// first co_await; after that they are resumed only from the engine's frame: waits are checked in
// the order they began, and a wait that began during a frame is first checked in the next frame
// (except EndOfFrame). All wait times count from the frame after the wait began.
//
// A frame costs nothing for a routine that waits for time or for an event: timed waits sit in a
// queue ordered by the accumulated (game or real) time at which they are due, and events wake
// their waiters directly. Only next-frame waits, end-of-frame waits and conditions are visited
// every frame.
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
    size_t Count() const { return rootCount_; }
    // Entries held for waits in all queues, including those of ended waits not yet swept, plus
    // the slots the waits live in: a memory check for long runs (not a count of routines). It
    // stays within a small multiple of the most waits ever alive at once, however many end.
    size_t WaitStorage() const;

    // Driven by the engine, in this order within a frame.
    void BeginFrame(uint64_t frame, double dt, double unscaledDt);
    void RunRoutines();
    void RunEndOfFrame();
    void EndFrame();

    // Used by the awaitables: registers the wait of a suspending routine (taking its condition or
    // signal); false to continue at once.
    bool Suspend(Routine::Handle h, WaitAwaiter& wait);
    // Used by a routine frame that is destroyed while suspended.
    void DropWait(uint64_t key, uint32_t slot);
    // Used by a signal: the event the wait is for has happened.
    void Wake(uint64_t key, uint32_t slot);
    void Cancel(detail::RoutineState& state);

private:
    std::shared_ptr<detail::RoutineState> Launch(Routine routine, RoutineGroup* group);

    enum class Phase { Outside, Frame, EndOfFrame };
    struct Wait {
        uint64_t key = 0;        // 0 while the slot is free
        Routine::Handle handle;  // the innermost routine frame to resume
        detail::RoutineState* root = nullptr;
        detail::WaitKind kind = detail::WaitKind::NextFrame;
        uint64_t frame = 0;  // EndOfFrame: the frame it is due in
        std::function<bool()> until;
        std::shared_ptr<detail::Signal> signal;
        uint32_t nextFree = 0;
    };
    // A wait in one of the queues; stale once its slot holds another key.
    struct Entry {
        uint64_t key;
        uint32_t slot;
    };
    struct Timer {
        detail::TimeSum due;
        uint64_t key;
        uint32_t slot;
    };
    // A min-queue of timed waits by due time, with the count of entries whose wait has ended.
    struct TimerQueue {
        std::vector<Timer> heap;
        size_t stale = 0;
        void Push(const Timer& t);
        void Pop();
        void Sweep(const std::vector<Wait>& waits);
    };

    uint32_t NewSlot();
    void FreeSlot(uint32_t slot);
    bool Live(const Entry& e) const { return waits_[e.slot].key == e.key; }
    void TakeDue(TimerQueue& queue, const detail::TimeSum& now);
    void ResumeWait(Entry e);
    void Resume(detail::RoutineState& root, std::coroutine_handle<> h);
    void Finish(detail::RoutineState& root, bool cancelled);
    void Link(const std::shared_ptr<detail::RoutineState>& root);
    std::shared_ptr<detail::RoutineState> Unlink(detail::RoutineState& root);

    // Started routines that have not finished, in start order.
    detail::RoutineState* firstRoot_ = nullptr;
    detail::RoutineState* lastRoot_ = nullptr;
    size_t rootCount_ = 0;

    std::vector<Wait> waits_{1};  // slot 0 is never used
    uint32_t freeSlot_ = 0;       // head of the free slots, 0 when none
    std::vector<Entry> nextFrame_, until_, endOfFrame_;  // each in key order
    TimerQueue gameTimers_, realTimers_;
    std::vector<Entry> woken_;    // signalled waits for a later routine step
    std::vector<Entry> readyNow_;  // signalled waits of the running routine step (a min-heap)

    // Scratch of the routine step, kept to reuse their storage.
    std::vector<Timer> due_, dueLater_;
    std::vector<Entry> nextFrameSnap_, untilSnap_, untilKept_, endOfFrameSnap_, endOfFrameKept_;

    uint64_t nextRootId_ = 1;
    uint64_t nextWaitKey_ = 1;
    uint64_t frameFirstKey_ = 1;  // waits with keys from here on began in the current frame
    uint64_t cursor_ = 0;         // key of the wait the routine step is at
    bool inRoutineStep_ = false;
    uint64_t frame_ = 0;
    detail::TimeSum gameTime_, realTime_;
    Phase phase_ = Phase::Outside;
};

}  // namespace tq::engine
