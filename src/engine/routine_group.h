#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace tq::engine {

class Scheduler;

// A non-owning view of a started routine: it tells whether the routine is done, can cancel it
// and can be awaited, but letting it go does not cancel anything. Routines owned by a group or a
// node hand these out.
class RoutineRef {
public:
    RoutineRef() = default;

    // Finished, cancelled, or never started.
    bool Done() const;
    bool Cancelled() const;
    void Cancel();
    // Awaiting a reference waits until the routine has finished or was cancelled: the awaiting
    // routine resumes in the first routine step after that (at once when it is already done).
    WaitAwaiter operator co_await() const;

private:
    friend class RoutineGroup;
    friend class Scheduler;
    explicit RoutineRef(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    // Shared, so the outcome stays readable; the routine's frame is freed when it ends all the
    // same.
    std::shared_ptr<detail::RoutineState> state_;
};

// Routines that end together: all routines of one battle area, of the boss, of one effect. The
// group owns them: CancelAll() or the group's end cancels every one still running. Each node has
// a group of its own (Engine::Start(routine, node)), cancelled when the node is destroyed.
class RoutineGroup {
public:
    RoutineGroup() = default;
    explicit RoutineGroup(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~RoutineGroup() { CancelAll(); }
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    // Starts the routine as a member of the group: it is in the group before its first step
    // runs, so a first step that cancels the group cancels the routine too.
    RoutineRef Start(Routine routine);
    // As Start, on a scheduler given now (a node's group learns its scheduler this way).
    RoutineRef Start(Scheduler& scheduler, Routine routine);
    void CancelAll();
    // Members that have not finished.
    size_t Count() const;

private:
    friend class Scheduler;
    void Adopt(RoutineHandle handle);

    Scheduler* scheduler_ = nullptr;
    std::vector<RoutineHandle> members_;
};

}  // namespace tq::engine
