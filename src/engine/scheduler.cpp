#include "engine/scheduler.h"

#include <vector>

namespace tq::engine {

namespace {
// Wait times land on the frame that reaches them even when the frame times add up to a hair less.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// --- Routine and its awaitables ------------------------------------------------------------------

Routine::promise_type::~promise_type() {
    if (waitKey != 0 && scheduler) scheduler->DropWait(waitKey);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto c = h.promise().continuation;
    return c ? c : std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& pp = parent.promise();
    if (pp.root->cancelRequested) return std::noop_coroutine();  // about to be destroyed
    auto& cp = child.promise();
    cp.scheduler = pp.scheduler;
    cp.root = pp.root;
    cp.continuation = parent;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

bool WaitAwaiter::await_suspend(Routine::Handle h) {
    return h.promise().scheduler->Suspend(h, *this);
}

RoutineHandle& RoutineHandle::operator=(RoutineHandle&& o) noexcept {
    if (this != &o) {
        Cancel();
        state_ = std::move(o.state_);
    }
    return *this;
}

void RoutineHandle::Cancel() {
    if (state_ && !state_->finished) state_->scheduler->Cancel(*state_);
}

WaitAwaiter RoutineHandle::operator co_await() const {
    auto s = state_;
    return WaitAwaiter(detail::WaitKind::Until, 0, [s] { return !s || s->finished; });
}

// --- Scheduler -----------------------------------------------------------------------------------

Scheduler::~Scheduler() {
    // Destroying a frame may cancel other routines (handles held in it); take one at a time.
    while (!roots_.empty()) {
        auto root = roots_.begin()->second;
        Finish(*root, true);
    }
}

RoutineHandle Scheduler::Start(Routine routine) { return RoutineHandle(Launch(std::move(routine), nullptr)); }

RoutineRef Scheduler::StartIn(RoutineGroup& group, Routine routine) {
    return RoutineRef(Launch(std::move(routine), &group));
}

std::shared_ptr<detail::RoutineState> Scheduler::Launch(Routine routine, RoutineGroup* group) {
    auto root = std::make_shared<detail::RoutineState>();
    root->scheduler = this;
    root->id = nextRootId_++;
    root->frame = routine.Release();
    if (!root->frame) {
        root->finished = true;
        return root;
    }
    root->frame.promise().scheduler = this;
    root->frame.promise().root = root.get();
    roots_.emplace(root->id, root);
    if (group) group->Adopt(RoutineHandle(root));
    Resume(root, root->frame);
    return root;
}

void Scheduler::Spawn(Routine routine) { Start(std::move(routine)).Detach(); }

void Scheduler::StopAll() {
    std::vector<std::shared_ptr<detail::RoutineState>> all;
    for (auto& [id, root] : roots_) all.push_back(root);
    for (auto& root : all) Cancel(*root);
}

void Scheduler::Cancel(detail::RoutineState& root) {
    if (root.finished) return;
    if (root.running) {
        root.cancelRequested = true;
        return;
    }
    Finish(root, true);
}

void Scheduler::Finish(detail::RoutineState& root, bool cancelled) {
    if (root.finished) return;
    root.finished = true;
    root.cancelled = cancelled;
    auto keep = roots_.at(root.id);  // the map's reference may be the last one
    roots_.erase(root.id);
    if (auto f = std::exchange(root.frame, {})) f.destroy();
}

void Scheduler::Resume(const std::shared_ptr<detail::RoutineState>& root, std::coroutine_handle<> h) {
    const bool wasRunning = root->running;
    root->running = true;
    h.resume();  // never throws: the promise keeps escaping exceptions
    root->running = wasRunning;
    if (root->frame.done()) {
        const auto ex = root->frame.promise().exception;
        Finish(*root, false);
        if (ex) std::rethrow_exception(ex);
    } else if (root->cancelRequested && !root->running) {
        Finish(*root, true);
    }
}

bool Scheduler::Suspend(Routine::Handle h, const WaitAwaiter& wait) {
    auto& p = h.promise();
    if (p.root->cancelRequested) return true;  // destroyed once control is back here
    if (wait.kind == detail::WaitKind::Until && wait.until()) return false;
    Wait w{h, p.root, wait.kind, frame_, wait.seconds, 0, wait.until};
    if (wait.kind == detail::WaitKind::EndOfFrame)
        w.frame = phase_ == Phase::Frame ? frame_ : frame_ + 1;
    const uint64_t key = nextWaitKey_++;
    waits_.emplace(key, std::move(w));
    p.waitKey = key;
    return true;
}

void Scheduler::BeginFrame(uint64_t frame, double dt, double unscaledDt) {
    frame_ = frame;
    dt_ = dt;
    unscaledDt_ = unscaledDt;
    phase_ = Phase::Frame;
    // Count the frame's time first, so that a throwing routine later in the frame cannot make the
    // waits behind it lose this frame.
    for (auto& [key, w] : waits_) {
        if (w.frame >= frame_) continue;
        if (w.kind == detail::WaitKind::Seconds) w.elapsed += dt_;
        if (w.kind == detail::WaitKind::UnscaledSeconds) w.elapsed += unscaledDt_;
    }
}

void Scheduler::ResumeWait(std::map<uint64_t, Wait>::iterator it) {
    Routine::Handle h = it->second.handle;
    auto root = roots_.at(it->second.root->id);
    waits_.erase(it);
    h.promise().waitKey = 0;
    Resume(root, h);
}

void Scheduler::RunRoutines() {
    // Keys only grow, so walking by key visits each wait that existed at the start once, whatever
    // the resumed routines start, cancel or register meanwhile.
    const uint64_t lastKey = nextWaitKey_;
    for (uint64_t next = 0;;) {
        auto it = waits_.lower_bound(next);
        if (it == waits_.end() || it->first >= lastKey) break;
        const uint64_t key = it->first;
        next = key + 1;
        Wait& w = it->second;
        if (w.kind == detail::WaitKind::EndOfFrame || w.frame >= frame_) continue;
        bool ready = false;
        switch (w.kind) {
            case detail::WaitKind::NextFrame: ready = true; break;
            case detail::WaitKind::Seconds:
            case detail::WaitKind::UnscaledSeconds:
                ready = w.elapsed >= w.seconds - kTimeEpsilon;
                break;
            case detail::WaitKind::Until: {
                auto until = w.until;  // the condition may cancel this very routine
                ready = until();
                it = waits_.find(key);
                if (it == waits_.end()) ready = false;
                break;
            }
            case detail::WaitKind::EndOfFrame: break;
        }
        if (ready) ResumeWait(it);
    }
}

void Scheduler::RunEndOfFrame() {
    phase_ = Phase::EndOfFrame;
    const uint64_t lastKey = nextWaitKey_;
    for (uint64_t next = 0;;) {
        auto it = waits_.lower_bound(next);
        if (it == waits_.end() || it->first >= lastKey) break;
        next = it->first + 1;
        if (it->second.kind == detail::WaitKind::EndOfFrame && it->second.frame <= frame_)
            ResumeWait(it);
    }
}

void Scheduler::EndFrame() { phase_ = Phase::Outside; }

}  // namespace tq::engine
