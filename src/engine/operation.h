#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "engine/routine.h"

namespace tq::engine {

// A result that something else delivers later (a web request, an ad's answer). Copies share one
// result: the producer keeps one and calls Complete, a routine co_awaits another and receives the
// value in the first routine step after completion (at once if it is already complete). Only the
// first Complete counts. A waiting routine is woken by the completion, not polled.
template <class T>
class Operation {
    struct State {
        std::optional<T> value;
        detail::Signal completed;
    };

public:
    Operation() : state_(std::make_shared<State>()) {}

    void Complete(T value) {
        if (state_->value) return;
        state_->value = std::move(value);
        state_->completed.Fire();
    }
    bool Done() const { return state_->value.has_value(); }
    // The delivered value; only valid once Done().
    const T& Value() const { return *state_->value; }

    struct Awaiter : WaitAwaiter {
        explicit Awaiter(const std::shared_ptr<State>& s)
            : WaitAwaiter(std::shared_ptr<detail::Signal>(s, &s->completed)), state(s) {}
        std::shared_ptr<State> state;
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

private:
    std::shared_ptr<State> state_;
};

// An operation that only signals completion.
template <>
class Operation<void> {
    struct State {
        detail::Signal completed;
    };

public:
    Operation() : state_(std::make_shared<State>()) {}
    void Complete() { state_->completed.Fire(); }
    bool Done() const { return state_->completed.Fired(); }
    WaitAwaiter operator co_await() const {
        return WaitAwaiter(std::shared_ptr<detail::Signal>(state_, &state_->completed));
    }

private:
    std::shared_ptr<State> state_;
};

using Pending = Operation<void>;

}  // namespace tq::engine
