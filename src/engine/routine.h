#pragma once
#include "engine/coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tq::engine {

class Scheduler;

namespace detail {
struct RoutineState;
enum class WaitKind { NextFrame, Seconds, UnscaledSeconds, Until, EndOfFrame, Signal };

// A one-time event that routines await without being polled: the end of a routine or a tween, the
// completion of an operation. Fire() marks it and hands each waiting routine to its scheduler,
// which resumes it in the next routine step where a poll of the event would have seen it (the
// current one when its turn there has not come yet). Waits that end remove themselves, so the
// list holds only routines still waiting.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    bool Fired() const { return fired_; }
    void Fire();

    // Used by the scheduler.
    void AddWaiter(Scheduler& scheduler, uint64_t key, uint32_t slot);
    void RemoveWaiter(uint64_t key);

private:
    struct Waiter {
        Scheduler* scheduler;
        uint64_t key;
        uint32_t slot;
    };
    bool fired_ = false;
    std::vector<Waiter> waiters_;
};
}  // namespace detail

// A frame-stepped routine: a C++20 coroutine that the engine's scheduler resumes on the main
// thread. Declare a routine as a function returning Routine and co_await the awaitables below in
// it; hand it to Engine::Start / Engine::Spawn to run it, or co_await it from another routine to
// run it as a nested step. A Routine that is never started is destroyed unrun.
//
// Two rules keep a routine from reading freed memory:
// - A routine that touches a node across a wait is owned by that node
//   (Engine::Start(routine, node)), so destroying the node cancels it.
// - A routine is never a capturing lambda: the captures live in the lambda object, which dies
//   when the call that started the routine returns, while the routine's frame lives on. Pass what
//   it needs as parameters of a function instead (tools/checks/coroutine_lambdas.py refuses such
//   lambdas in CI).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        detail::RoutineState* root = nullptr;  // the started routine this frame runs under
        std::coroutine_handle<> continuation;  // the routine awaiting this one as a nested step
        std::exception_ptr exception;
        uint64_t waitKey = 0;   // the scheduler's entry while suspended, 0 when none
        uint32_t waitSlot = 0;  // where the scheduler keeps that entry

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
        ~promise_type();
    };

    // Runs the awaited routine at once as a nested step of the awaiting one; the awaiting routine
    // continues in the same frame the nested one finishes, and an exception escaping the nested
    // routine is rethrown at the co_await.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspends the awaiting routine until the scheduler's condition for its kind holds.
struct WaitAwaiter {
    explicit WaitAwaiter(detail::WaitKind k, double s = 0, std::function<bool()> u = {})
        : kind(k), seconds(s), until(std::move(u)) {}
    // Waits for a signal; an empty one counts as fired.
    explicit WaitAwaiter(std::shared_ptr<detail::Signal> s)
        : kind(detail::WaitKind::Signal), signal(std::move(s)) {}

    detail::WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<detail::Signal> signal;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// A WaitAwaiter that hands a value back when the routine resumes.
template <class R>
struct ResultAwaiter : WaitAwaiter {
    ResultAwaiter(std::function<bool()> ready, std::function<R()> get)
        : WaitAwaiter(detail::WaitKind::Until, 0, std::move(ready)), result(std::move(get)) {}
    std::function<R()> result;
    R await_resume() const { return result(); }
};

// Resume in the next frame's routine step.
inline WaitAwaiter NextFrame() { return WaitAwaiter(detail::WaitKind::NextFrame); }
// Resume in the first frame whose accumulated game time (scaled by the engine's time scale) since
// the wait began reaches `seconds`; always at least one frame later.
inline WaitAwaiter Seconds(double seconds) {
    return WaitAwaiter(detail::WaitKind::Seconds, seconds);
}
// As Seconds, counting real frame time, unaffected by the time scale.
inline WaitAwaiter UnscaledSeconds(double seconds) {
    return WaitAwaiter(detail::WaitKind::UnscaledSeconds, seconds);
}
// Continue at once when `condition` already holds, otherwise poll it in each frame's routine step
// and resume in the first one where it holds.
inline WaitAwaiter Until(std::function<bool()> condition) {
    return WaitAwaiter(detail::WaitKind::Until, 0, std::move(condition));
}
// Resume after the tweens of the current frame (of the next frame when awaited outside a frame or
// in the end-of-frame step itself).
inline WaitAwaiter EndOfFrame() { return WaitAwaiter(detail::WaitKind::EndOfFrame); }

namespace detail {
// What a started routine's handle and the scheduler share.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    Routine::Handle frame;
    uint64_t id = 0;
    bool running = false;          // its code is on the call stack right now
    bool cancelRequested = false;  // cancelled while running: destroyed at its next suspension
    bool finished = false;
    bool cancelled = false;
    Signal done;  // fired when it finishes or is cancelled
    // The scheduler's list of unfinished routines in start order; `self` keeps a listed state alive.
    RoutineState* prevRoot = nullptr;
    RoutineState* nextRoot = nullptr;
    std::shared_ptr<RoutineState> self;
};
}  // namespace detail

// The owning handle of a started routine. Destroying it, assigning over it or calling Cancel()
// cancels the routine: a suspended routine's frame is destroyed at once (its locals' destructors
// run, it never resumes); a routine whose code is running right now (it cancelled itself, or a
// routine it started or awaits did) runs on to its next co_await and is destroyed there instead of
// suspending. Detach() lets the routine run on, owned by the scheduler.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineHandle&& o) noexcept : state_(std::move(o.state_)) {}
    RoutineHandle& operator=(RoutineHandle&& o) noexcept;
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;
    ~RoutineHandle() { Cancel(); }

    void Cancel();
    void Detach() { state_.reset(); }
    // Finished, cancelled, or never started.
    bool Done() const { return !state_ || state_->finished; }
    bool Cancelled() const { return state_ && state_->cancelled; }

    // Awaiting a handle waits until that routine has finished or was cancelled: the awaiting
    // routine resumes in the first routine step after that (at once when it is already done).
    WaitAwaiter operator co_await() const;

private:
    friend class Scheduler;
    friend class RoutineGroup;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

}  // namespace tq::engine
