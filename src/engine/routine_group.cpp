#include "engine/routine_group.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scheduler.h"

namespace tq::engine {

bool RoutineRef::Done() const { return !state_ || state_->finished; }

bool RoutineRef::Cancelled() const { return state_ && state_->cancelled; }

void RoutineRef::Cancel() {
    if (state_ && !state_->finished) state_->scheduler->Cancel(*state_);
}

WaitAwaiter RoutineRef::operator co_await() const {
    if (!state_) return WaitAwaiter(std::shared_ptr<detail::Signal>());
    return WaitAwaiter(std::shared_ptr<detail::Signal>(state_, &state_->done));
}

RoutineRef RoutineGroup::Start(Routine routine) {
    if (!scheduler_) throw std::logic_error("RoutineGroup::Start without a scheduler");
    return scheduler_->StartIn(*this, std::move(routine));
}

RoutineRef RoutineGroup::Start(Scheduler& scheduler, Routine routine) {
    scheduler_ = &scheduler;
    return scheduler.StartIn(*this, std::move(routine));
}

void RoutineGroup::Adopt(RoutineHandle handle) {
    // Finished members are dropped here, so a long-lived group that starts a routine every few
    // ticks stays small.
    std::erase_if(members_, [](const RoutineHandle& h) { return h.Done(); });
    members_.push_back(std::move(handle));
}

void RoutineGroup::CancelAll() {
    // Cancelling one member may start or cancel others (its locals' destructors run now): take
    // the list first and cancel until nothing is left.
    while (!members_.empty()) {
        std::vector<RoutineHandle> members = std::move(members_);
        members_.clear();
        for (auto& h : members) h.Cancel();
    }
}

size_t RoutineGroup::Count() const {
    return static_cast<size_t>(
        std::count_if(members_.begin(), members_.end(), [](const RoutineHandle& h) { return !h.Done(); }));
}

}  // namespace tq::engine
