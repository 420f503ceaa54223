#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tq::engine {

namespace {
// Wait times land on the frame that reaches them even when the frame times add up to a hair less.
constexpr double kTimeEpsilon = 1e-9;

// The accumulated time at which a wait of `seconds` begun at `now` is due: the first frame whose
// sum of frame times since then reaches seconds - epsilon.
detail::TimeSum DueAt(const detail::TimeSum& now, double seconds) {
    const double span = seconds - kTimeEpsilon;
    if (std::isnan(span)) return {std::numeric_limits<double>::infinity(), 0};  // never
    return now.Plus(span);
}
}  // namespace

// --- Signal --------------------------------------------------------------------------------------

void detail::Signal::Fire() {
    if (fired_) return;
    fired_ = true;
    const std::vector<Waiter> waiters = std::move(waiters_);
    waiters_.clear();
    for (const Waiter& w : waiters) w.scheduler->Wake(w.key, w.slot);
}

void detail::Signal::AddWaiter(Scheduler& scheduler, uint64_t key, uint32_t slot) {
    waiters_.push_back({&scheduler, key, slot});
}

void detail::Signal::RemoveWaiter(uint64_t key) {
    auto it = std::find_if(waiters_.begin(), waiters_.end(), [key](const Waiter& w) { return w.key == key; });
    if (it == waiters_.end()) return;
    *it = waiters_.back();
    waiters_.pop_back();
}

// --- Routine and its awaitables ------------------------------------------------------------------

Routine::promise_type::~promise_type() {
    if (waitKey != 0 && scheduler) scheduler->DropWait(waitKey, waitSlot);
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
    if (!state_) return WaitAwaiter(std::shared_ptr<detail::Signal>());
    return WaitAwaiter(std::shared_ptr<detail::Signal>(state_, &state_->done));
}

// --- Scheduler -----------------------------------------------------------------------------------

namespace {
template <class E>
bool ByKey(const E& a, const E& b) {
    return a.key < b.key;
}
// The standard heap functions keep the largest first; these orders put the smallest there.
template <class E>
bool LaterKey(const E& a, const E& b) {
    return b.key < a.key;
}
template <class T>
bool LaterDue(const T& a, const T& b) {
    return b.due < a.due;
}
// The first entry of a key-ordered list that began at or after `key`.
template <class E>
size_t FirstFrom(const std::vector<E>& list, uint64_t key) {
    return static_cast<size_t>(
        std::lower_bound(list.begin(), list.end(), key, [](const E& e, uint64_t k) { return e.key < k; }) -
        list.begin());
}
}  // namespace

void Scheduler::TimerQueue::Push(const Timer& t) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), LaterDue<Timer>);
}

void Scheduler::TimerQueue::Pop() {
    std::pop_heap(heap.begin(), heap.end(), LaterDue<Timer>);
    heap.pop_back();
}

void Scheduler::TimerQueue::Sweep(const std::vector<Wait>& waits) {
    std::erase_if(heap, [&waits](const Timer& t) { return waits[t.slot].key != t.key; });
    std::make_heap(heap.begin(), heap.end(), LaterDue<Timer>);
    stale = 0;
}

Scheduler::~Scheduler() {
    // Destroying a frame may cancel other routines (handles held in it); take one at a time.
    while (firstRoot_) Finish(*firstRoot_, true);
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
        root->done.Fire();
        return root;
    }
    root->frame.promise().scheduler = this;
    root->frame.promise().root = root.get();
    Link(root);
    if (group) group->Adopt(RoutineHandle(root));
    Resume(*root, root->frame);
    return root;
}

void Scheduler::Link(const std::shared_ptr<detail::RoutineState>& root) {
    root->self = root;
    root->prevRoot = lastRoot_;
    root->nextRoot = nullptr;
    (lastRoot_ ? lastRoot_->nextRoot : firstRoot_) = root.get();
    lastRoot_ = root.get();
    ++rootCount_;
}

std::shared_ptr<detail::RoutineState> Scheduler::Unlink(detail::RoutineState& root) {
    (root.prevRoot ? root.prevRoot->nextRoot : firstRoot_) = root.nextRoot;
    (root.nextRoot ? root.nextRoot->prevRoot : lastRoot_) = root.prevRoot;
    root.prevRoot = root.nextRoot = nullptr;
    --rootCount_;
    return std::move(root.self);
}

void Scheduler::Spawn(Routine routine) { Start(std::move(routine)).Detach(); }

void Scheduler::StopAll() {
    std::vector<std::shared_ptr<detail::RoutineState>> all;
    all.reserve(rootCount_);
    for (detail::RoutineState* r = firstRoot_; r; r = r->nextRoot) all.push_back(r->self);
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
    auto keep = Unlink(root);  // the list's reference may be the last one
    root.done.Fire();
    if (auto f = std::exchange(root.frame, {})) f.destroy();
}

void Scheduler::Resume(detail::RoutineState& root, std::coroutine_handle<> h) {
    // A routine cannot be finished while its code runs (cancelling it only marks it), so the
    // state outlives the call; after Finish it may be gone.
    const bool wasRunning = root.running;
    root.running = true;
    h.resume();  // never throws: the promise keeps escaping exceptions
    root.running = wasRunning;
    if (root.frame.done()) {
        const auto ex = root.frame.promise().exception;
        Finish(root, false);
        if (ex) std::rethrow_exception(ex);
    } else if (root.cancelRequested && !root.running) {
        Finish(root, true);
    }
}

uint32_t Scheduler::NewSlot() {
    if (freeSlot_ != 0) {
        const uint32_t slot = freeSlot_;
        freeSlot_ = waits_[slot].nextFree;
        return slot;
    }
    waits_.emplace_back();
    return static_cast<uint32_t>(waits_.size() - 1);
}

void Scheduler::FreeSlot(uint32_t slot) {
    Wait& w = waits_[slot];
    w.key = 0;
    w.handle = {};
    w.root = nullptr;
    w.nextFree = freeSlot_;
    freeSlot_ = slot;
}

bool Scheduler::Suspend(Routine::Handle h, WaitAwaiter& wait) {
    using detail::WaitKind;
    auto& p = h.promise();
    if (p.root->cancelRequested) return true;  // destroyed once control is back here
    if (wait.kind == WaitKind::Until && wait.until()) return false;
    if (wait.kind == WaitKind::Signal && (!wait.signal || wait.signal->Fired())) return false;
    const uint64_t key = nextWaitKey_++;
    const uint32_t slot = NewSlot();
    Wait& w = waits_[slot];
    w.key = key;
    w.handle = h;
    w.root = p.root;
    w.kind = wait.kind;
    const Entry e{key, slot};
    switch (wait.kind) {
        case WaitKind::NextFrame: nextFrame_.push_back(e); break;
        case WaitKind::Seconds: gameTimers_.Push({DueAt(gameTime_, wait.seconds), key, slot}); break;
        case WaitKind::UnscaledSeconds: realTimers_.Push({DueAt(realTime_, wait.seconds), key, slot}); break;
        case WaitKind::Until:
            w.until = std::move(wait.until);
            until_.push_back(e);
            break;
        case WaitKind::EndOfFrame:
            w.frame = phase_ == Phase::Frame ? frame_ : frame_ + 1;
            endOfFrame_.push_back(e);
            break;
        case WaitKind::Signal:
            wait.signal->AddWaiter(*this, key, slot);
            w.signal = std::move(wait.signal);
            break;
    }
    p.waitKey = key;
    p.waitSlot = slot;
    return true;
}

void Scheduler::DropWait(uint64_t key, uint32_t slot) {
    if (slot >= waits_.size() || waits_[slot].key != key) return;
    Wait& w = waits_[slot];
    // Released only once the slot is free again: their destructors may reach this scheduler.
    const auto signal = std::move(w.signal);
    const auto until = std::move(w.until);
    // A timer's queue entry stays behind; sweep once such entries make up half of the queue.
    TimerQueue* timers = w.kind == detail::WaitKind::Seconds           ? &gameTimers_
                         : w.kind == detail::WaitKind::UnscaledSeconds ? &realTimers_
                                                                       : nullptr;
    FreeSlot(slot);
    if (signal) signal->RemoveWaiter(key);
    if (timers && ++timers->stale > 64 && timers->stale * 2 > timers->heap.size()) timers->Sweep(waits_);
}

void Scheduler::Wake(uint64_t key, uint32_t slot) {
    const Entry e{key, slot};
    if (slot >= waits_.size() || !Live(e)) return;
    // A poll of the event would see it in the running routine step if the wait began before this
    // frame and its turn has not come yet; otherwise in the next step.
    if (inRoutineStep_ && key < frameFirstKey_ && key > cursor_) {
        readyNow_.push_back(e);
        std::push_heap(readyNow_.begin(), readyNow_.end(), LaterKey<Entry>);
    } else {
        woken_.push_back(e);
    }
}

size_t Scheduler::WaitStorage() const {
    return waits_.size() + nextFrame_.size() + until_.size() + endOfFrame_.size() +
           gameTimers_.heap.size() + realTimers_.heap.size() + woken_.size() + readyNow_.size();
}

void Scheduler::BeginFrame(uint64_t frame, double dt, double unscaledDt) {
    frame_ = frame;
    phase_ = Phase::Frame;
    // The waits' clocks: counting the frame's time here, before anything can throw, keeps a
    // throwing routine later in the frame from making the waits behind it lose this frame. A
    // frame time that is not a number counts as none.
    if (std::isfinite(dt)) gameTime_.Add(dt);
    if (std::isfinite(unscaledDt)) realTime_.Add(unscaledDt);
    frameFirstKey_ = nextWaitKey_;
}

void Scheduler::TakeDue(TimerQueue& queue, const detail::TimeSum& now) {
    dueLater_.clear();
    while (!queue.heap.empty() && queue.heap.front().due <= now) {
        const Timer t = queue.heap.front();
        queue.Pop();
        if (!Live({t.key, t.slot})) {
            if (queue.stale > 0) --queue.stale;
            continue;
        }
        // A wait begun in this frame (a zero wait) is first checked in the next one.
        (t.key < frameFirstKey_ ? due_ : dueLater_).push_back(t);
    }
    for (const Timer& t : dueLater_) queue.Push(t);
}

void Scheduler::ResumeWait(Entry e) {
    Wait& w = waits_[e.slot];
    const Routine::Handle h = w.handle;
    detail::RoutineState* root = w.root;  // listed, so alive: it has not finished
    const auto signal = std::move(w.signal);  // fired: its list no longer holds this wait
    FreeSlot(e.slot);
    h.promise().waitKey = 0;
    Resume(*root, h);
}

void Scheduler::RunRoutines() {
    // The waits over in this frame, merged in key order from four key-ordered sources: timers
    // that came due (taken now: nothing in the step changes when they are due), next-frame waits
    // and conditions (polled in turn), and waits whose event has happened, which an event in the
    // step itself may still add to ahead of the cursor. Waits begun in this frame (keys from
    // frameFirstKey_) stay for the next one.
    due_.clear();
    TakeDue(gameTimers_, gameTime_);
    TakeDue(realTimers_, realTime_);
    std::sort(due_.begin(), due_.end(), ByKey<Timer>);
    size_t keep = 0;
    for (const Entry& e : woken_) {
        if (!Live(e)) continue;
        if (e.key < frameFirstKey_) {
            readyNow_.push_back(e);
            std::push_heap(readyNow_.begin(), readyNow_.end(), LaterKey<Entry>);
        } else {
            woken_[keep++] = e;
        }
    }
    woken_.resize(keep);

    nextFrameSnap_.swap(nextFrame_);
    nextFrame_.clear();
    untilSnap_.swap(until_);
    until_.clear();
    untilKept_.clear();
    const size_t nextFrameEnd = FirstFrom(nextFrameSnap_, frameFirstKey_);
    const size_t untilEnd = FirstFrom(untilSnap_, frameFirstKey_);
    size_t nf = 0, un = 0, du = 0;

    // Whatever the step did not reach (after an exception) or must carry over goes back to its
    // queue, ahead of the waits begun during the step, so every queue stays in key order.
    struct Restore {
        Scheduler& s;
        size_t& nf;
        size_t& un;
        size_t& du;
        ~Restore() {
            s.inRoutineStep_ = false;
            auto& nfs = s.nextFrameSnap_;
            if (nf < nfs.size()) {
                nfs.erase(nfs.begin(), nfs.begin() + static_cast<std::ptrdiff_t>(nf));
                nfs.insert(nfs.end(), s.nextFrame_.begin(), s.nextFrame_.end());
                s.nextFrame_.swap(nfs);
            }
            nfs.clear();
            auto& kept = s.untilKept_;
            if (!kept.empty() || un < s.untilSnap_.size()) {
                kept.insert(kept.end(), s.untilSnap_.begin() + static_cast<std::ptrdiff_t>(un),
                            s.untilSnap_.end());
                kept.insert(kept.end(), s.until_.begin(), s.until_.end());
                s.until_.swap(kept);
            }
            kept.clear();
            s.untilSnap_.clear();
            for (size_t i = du; i < s.due_.size(); ++i) {
                const Timer& t = s.due_[i];
                if (!s.Live({t.key, t.slot})) continue;
                (s.waits_[t.slot].kind == detail::WaitKind::Seconds ? s.gameTimers_ : s.realTimers_).Push(t);
            }
            s.due_.clear();
        }
    } restore{*this, nf, un, du};
    inRoutineStep_ = true;
    cursor_ = 0;

    for (;;) {
        constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
        uint64_t best = kNone;
        int from = -1;
        if (nf < nextFrameEnd) best = nextFrameSnap_[nf].key, from = 0;
        if (un < untilEnd && untilSnap_[un].key < best) best = untilSnap_[un].key, from = 1;
        if (du < due_.size() && due_[du].key < best) best = due_[du].key, from = 2;
        if (!readyNow_.empty() && readyNow_.front().key < best) best = readyNow_.front().key, from = 3;
        if (from < 0) break;
        Entry e{};
        switch (from) {
            case 0: e = nextFrameSnap_[nf++]; break;
            case 1: e = untilSnap_[un++]; break;
            case 2:
                e = {due_[du].key, due_[du].slot};
                ++du;
                break;
            default:
                std::pop_heap(readyNow_.begin(), readyNow_.end(), LaterKey<Entry>);
                e = readyNow_.back();
                readyNow_.pop_back();
                break;
        }
        cursor_ = e.key;
        if (!Live(e)) continue;  // ended while waiting its turn
        if (from != 1) {
            ResumeWait(e);
            continue;
        }
        // The condition may start, cancel or end routines, this one included: it is taken out of
        // the slot while it runs and put back unless it held.
        std::function<bool()> condition = std::move(waits_[e.slot].until);
        bool holds = false;
        try {
            holds = condition();
        } catch (...) {
            if (Live(e)) {
                waits_[e.slot].until = std::move(condition);
                untilKept_.push_back(e);
            }
            throw;
        }
        if (!Live(e)) continue;
        if (!holds) {
            waits_[e.slot].until = std::move(condition);
            untilKept_.push_back(e);
            continue;
        }
        ResumeWait(e);
    }
}

void Scheduler::RunEndOfFrame() {
    phase_ = Phase::EndOfFrame;
    if (endOfFrame_.empty()) return;
    endOfFrameSnap_.swap(endOfFrame_);
    endOfFrame_.clear();
    endOfFrameKept_.clear();
    size_t i = 0;
    struct Restore {
        Scheduler& s;
        size_t& i;
        ~Restore() {
            auto& kept = s.endOfFrameKept_;
            kept.insert(kept.end(), s.endOfFrameSnap_.begin() + static_cast<std::ptrdiff_t>(i),
                        s.endOfFrameSnap_.end());
            kept.insert(kept.end(), s.endOfFrame_.begin(), s.endOfFrame_.end());
            s.endOfFrame_.swap(kept);
            kept.clear();
            s.endOfFrameSnap_.clear();
        }
    } restore{*this, i};
    while (i < endOfFrameSnap_.size()) {
        const Entry e = endOfFrameSnap_[i++];
        if (!Live(e)) continue;
        if (waits_[e.slot].frame <= frame_)
            ResumeWait(e);
        else
            endOfFrameKept_.push_back(e);
    }
}

void Scheduler::EndFrame() { phase_ = Phase::Outside; }

}  // namespace tq::engine
