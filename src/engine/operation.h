#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "engine/routine.h"

namespace tq::engine {

// A result that something else delivers later (a web request, an ad's answer). Copies share one
// result: the producer keeps one and calls Complete, a routine co_awaits another and receives the
// value in the first routine step after completion (at once if it is already complete). Only the
// first Complete counts.
template <class T>
class Operation {
public:
    Operation() : state_(std::make_shared<std::optional<T>>()) {}

    void Complete(T value) {
        if (!*state_) *state_ = std::move(value);
    }
    bool Done() const { return state_->has_value(); }
    // The delivered value; only valid once Done().
    const T& Value() const { return **state_; }

    ResultAwaiter<T> operator co_await() const {
        auto s = state_;
        return ResultAwaiter<T>([s] { return s->has_value(); }, [s] { return **s; });
    }

private:
    std::shared_ptr<std::optional<T>> state_;
};

// An operation that only signals completion.
template <>
class Operation<void> {
public:
    Operation() : state_(std::make_shared<bool>(false)) {}
    void Complete() { *state_ = true; }
    bool Done() const { return *state_; }
    WaitAwaiter operator co_await() const {
        auto s = state_;
        return WaitAwaiter(detail::WaitKind::Until, 0, [s] { return *s; });
    }

private:
    std::shared_ptr<bool> state_;
};

using Pending = Operation<void>;

}  // namespace tq::engine
