/*
 * Setters write into the shared TweenCore and return the handle for chaining; on an empty handle
 * they do nothing. Work that touches the frame clocks, node bindings or ending goes through the
 * core's owner. Sequence methods keep the items sorted by start time and stretch the core's
 * duration, which doubles as the point where the next append lands.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/tween_manager.h"

namespace tq::engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (core_) core_->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        core_->loops = count < 0 ? -1 : std::max(1, count);
        core_->loopType = type;
        // A started tween plays from its cached total and plain flag, so both are retaken: a 0.5 s
        // move set to 3 loops gets total 1.5 and leaves the plain path.
        if (core_->started) core_->Settle();
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (!core_) return *this;
    if (core_->owner) core_->owner->CountFrame(*core_);  // this frame's time by the old clock
    core_->unscaled = unscaled;
    return *this;
}

double Tween::Elapsed() const {
    if (!core_) return 0;
    return core_->owner ? core_->owner->ElapsedOf(*core_) : core_->elapsed;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetLink(Node& node) {
    // The manager keeps the nodes' binding counts in step with the link; without an owner only the
    // pointer is stored.
    if (core_ && core_->owner)
        core_->owner->Link(*core_, node);
    else if (core_)
        core_->link = &node;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_ && core_->owner) core_->owner->KillCore(*core_, complete);
}

const std::string& Tween::Id() const {
    // Static, so that an empty handle can return a reference too.
    static const std::string kNone;
    return core_ ? core_->id : kNone;
}

Tween::Awaiter::Awaiter(std::shared_ptr<detail::TweenCore> c)
    : WaitAwaiter(c ? std::shared_ptr<detail::Signal>(c, &c->endSignal) : nullptr), core(std::move(c)) {}

void Sequence::Add(double at, Tween tween) {
    if (!core_ || !tween.core_ || !core_->owner) return;
    // A refused child leaves the timeline untouched.
    if (!core_->owner->Adopt(*core_, *tween.core_)) return;
    const auto& child = *tween.core_;
    at = std::max(0.0, at);
    auto& items = core_->items;
    // upper_bound lands behind equal start times, so steps sharing a start keep the order they
    // were added in.
    auto pos = std::upper_bound(items.begin(), items.end(), at,
                                [](double t, const detail::SequenceItem& i) { return t < i.at; });
    items.insert(pos, detail::SequenceItem{at, tween.core_, {}, false});
    // A child added at 1.0 with delay 0.1 and two loops of 0.3 ends at 1.7.
    core_->duration = std::max(core_->duration, at + child.delay + child.TotalDuration());
    core_->lastAppendAt = at;
}

Sequence& Sequence::Append(Tween tween) {
    if (core_) Add(core_->duration, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // Only Add moves lastAppendAt, so an interval or callback in between does not change where a
    // join starts.
    if (core_) Add(core_->lastAppendAt, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double at, Tween tween) {
    Add(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (core_ && !core_->started) core_->duration += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) InsertCallback(core_->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> fn) {
    if (!core_ || core_->started || core_->ended) return *this;
    at = std::max(0.0, at);
    auto& items = core_->items;
    auto pos = std::upper_bound(items.begin(), items.end(), at,
                                [](double t, const detail::SequenceItem& i) { return t < i.at; });
    items.insert(pos, detail::SequenceItem{at, nullptr, std::move(fn), false});
    // A callback takes no time itself, but one placed past the end stretches the sequence to reach
    // it.
    core_->duration = std::max(core_->duration, at);
    return *this;
}

}  // namespace tq::engine
