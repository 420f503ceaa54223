/*
 * Creates tweens, holds them in one list and ends them. Kills and completions meet in FinishCore,
 * which marks the tween ended before running its final callbacks, so a kill from inside them finds
 * nothing left to do. Ended and adopted tweens stay listed, counted in dead_, until Compact; ended
 * ones also queue in toRelease_ to have their callbacks dropped. Live tweens are counted in their
 * nodes' tweenBindings_, so most node destructions can skip the walk over the list.
 */
#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/node.h"

namespace tq::engine {

namespace {
using detail::TweenCore;
using detail::TweenKind;

// Ended tweens keep their handles valid but drop their callbacks, which may hold their own handle.
void Release(TweenCore& t) {
    t.onComplete = nullptr;
    t.onUpdate = nullptr;
    t.onKill = nullptr;
    t.setter = nullptr;
    for (auto& item : t.items) {
        item.callback = nullptr;
        // Steps are emptied before the items go, since a handle may keep a step alive beyond its
        // sequence.
        if (item.tween) Release(*item.tween);
    }
    t.items.clear();
}

// Cuts a tween off from a manager that is going away: with no owner, a kill through a remaining
// handle does nothing.
void Orphan(TweenCore& t) {
    t.owner = nullptr;
    t.ended = true;
    t.endSignal.Fire();
    for (auto& item : t.items)
        if (item.tween) Orphan(*item.tween);
}

// Searches every nesting depth, so Adopt can refuse a cycle however far down it would close.
bool Contains(const TweenCore& outer, const TweenCore& inner) {
    for (const auto& item : outer.items)
        if (item.tween && (item.tween.get() == &inner || Contains(*item.tween, inner))) return true;
    return false;
}

bool TargetGone(const TweenCore& t) {
    return (t.target && t.target->Destroyed()) || (t.link && t.link->Destroyed());
}
}  // namespace

// A live tween counts in the bindings of its target and of its link (unless the link was already
// destroyed when set: the tween is doomed then), so that destroying nodes no tween is tied to
// needs no look at the tweens.
void TweenManager::MarkEnded(TweenCore& t) {
    if (t.ended) return;
    CountFrame(t);
    t.ended = true;
    // An adopted tween was already counted in dead_ when Adopt took it.
    if (!t.adopted) {  // in tweens_ (a sequence's steps are released with the sequence)
        ++dead_;
        toRelease_.push_back(&t);
    }
    if (t.target) --t.target->tweenBindings_;
    if (t.doomed) {
        t.doomed = false;
        --doomed_;
    } else if (t.link) {
        --t.link->tweenBindings_;
    }
    t.endSignal.Fire();
}

void TweenManager::Link(TweenCore& t, Node& node) {
    // MarkEnded has already given back this tween's counts and will not do so again, so a new
    // binding here would never be released.
    if (t.ended) {
        t.link = &node;
        return;
    }
    // Gives back what the previous link counted, in doomed_ or in its node, before the new one is
    // counted.
    if (t.doomed) {
        t.doomed = false;
        --doomed_;
    } else if (t.link) {
        --t.link->tweenBindings_;
    }
    t.link = &node;
    // The tween is not ended on the spot; Evaluate finishes it as killed at its next advance.
    if (node.Destroyed()) {
        t.doomed = true;
        ++doomed_;
    } else {
        ++node.tweenBindings_;
    }
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) {
        // Dropping the callbacks before the tween is marked ended means none of them is called
        // during teardown.
        Release(*t);
        Orphan(*t);
    }
}

std::shared_ptr<TweenCore> TweenManager::Create(TweenKind kind, Node* target, double duration) {
    auto t = std::make_shared<TweenCore>();
    t->owner = this;
    t->kind = kind;
    t->target = target;
    // A negative duration becomes 0, and such a tween lands on its end value at its first
    // evaluation past the delay.
    t->duration = std::max(0.0, duration);
    t->ease = defaultEase_;
    t->createdFrame = frame_;
    // The caller still gets a usable handle, already ended and not completed. Queuing it for
    // release drops callbacks chained onto it afterwards.
    if (target && target->Destroyed()) {
        t->ended = true;  // never counted in the node's bindings
        t->endSignal.Fire();
        ++dead_;
        toRelease_.push_back(t.get());
    } else if (target) {
        ++target->tweenBindings_;
    }
    tweens_.push_back(t);
    return t;
}

Tween TweenManager::Move(Node& node, Vec2 to, double duration) {
    auto t = Create(TweenKind::Move, &node, duration);
    // Only the end is stored; the start is read from the node when the tween starts, after any
    // delay, so the node may move until then.
    t->to = to;
    return Tween(t);
}

Tween TweenManager::MoveX(Node& node, float x, double duration) {
    auto t = Create(TweenKind::MoveX, &node, duration);
    t->to = {x, 0};
    return Tween(t);
}

Tween TweenManager::MoveY(Node& node, float y, double duration) {
    auto t = Create(TweenKind::MoveY, &node, duration);
    // Single-number tweens keep their value in x, even this one; StartCore points outX at the
    // node's y position.
    t->to = {y, 0};
    return Tween(t);
}

Tween TweenManager::Scale(Node& node, Vec2 to, double duration) {
    auto t = Create(TweenKind::Scale, &node, duration);
    t->to = to;
    return Tween(t);
}

Tween TweenManager::Rotate(Node& node, float degrees, double duration) {
    auto t = Create(TweenKind::Rotate, &node, duration);
    t->to = {degrees, 0};
    return Tween(t);
}

Tween TweenManager::Fade(Node& node, float alpha, double duration) {
    auto t = Create(TweenKind::Fade, &node, duration);
    t->to = {alpha, 0};
    return Tween(t);
}

Tween TweenManager::Shake(Node& node, double duration, float strength, int vibrato,
                          float randomness, bool fadeOut) {
    // No end value is set: the swings are offsets from the position read at the start, and
    // ApplyEnd writes that position back.
    auto t = Create(TweenKind::Shake, &node, duration);
    t->strength = strength;
    t->vibrato = vibrato;
    t->randomness = randomness;
    t->fadeOut = fadeOut;
    return Tween(t);
}

Tween TweenManager::Value(float from, float to, double duration, std::function<void(float)> onValue) {
    auto t = Create(TweenKind::Value, nullptr, duration);
    // There is no node to read a start from, so it is given here and StartCore leaves it alone.
    t->from = {from, 0};
    t->to = {to, 0};
    t->setter = std::move(onValue);
    return Tween(t);
}

Tween TweenManager::DelayedCall(double seconds, std::function<void()> fn) {
    auto t = Create(TweenKind::Delay, nullptr, seconds);
    // The call is the tween's onComplete, so a plain kill cancels it, completing early runs it at
    // once, and a later OnComplete on the handle replaces it.
    t->onComplete = std::move(fn);
    return Tween(t);
}

Sequence TweenManager::NewSequence() { return Sequence(Create(TweenKind::Sequence, nullptr, 0)); }

bool TweenManager::Adopt(TweenCore& sequence, TweenCore& child) {
    // Once started, a sequence has its stops measured and sorted, so a step added later would not
    // be among them.
    if (sequence.kind != TweenKind::Sequence || sequence.started || sequence.ended) return false;
    if (child.owner != this || child.adopted || child.started || child.ended) return false;
    // A sequence inside itself would recurse without end and keep itself alive through its own
    // items.
    if (&child == &sequence || Contains(child, sequence)) return false;
    CountFrame(child);
    // From here Advance and the kill functions pass over the child, and the sequence's item keeps
    // it alive after Compact drops it from the list.
    child.adopted = true;
    ++dead_;
    return true;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    // Matches are collected first because callbacks run by KillCore may add tweens and move the
    // vector's storage. The shared pointers keep each match alive, and one ended by an earlier
    // callback is skipped by KillCore yet still counted in the result.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (auto& t : tweens_)
        if (!t->ended && !t->adopted && t->id == id) hit.push_back(t);
    for (auto& t : hit) KillCore(*t, complete);
    return static_cast<int>(hit.size());
}

// Reaches only tweens standing on their own: a sequence step that moves this node is left playing.
int TweenManager::KillTarget(const Node& node, bool complete) {
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (auto& t : tweens_)
        if (!t->ended && !t->adopted && (t->target == &node || t->link == &node)) hit.push_back(t);
    for (auto& t : hit) KillCore(*t, complete);
    return static_cast<int>(hit.size());
}

// Tweens created by callbacks during the kill survive, as the matches were taken beforehand.
int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (auto& t : tweens_)
        if (!t->ended && !t->adopted) hit.push_back(t);
    for (auto& t : hit) KillCore(*t, complete);
    return static_cast<int>(hit.size());
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return !t->ended && !t->adopted && t->id == id; });
}

// A sequence counts as one, however many steps it holds.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->ended && !t->adopted;
    }));
}

void TweenManager::OnNodesDestroyed() {
    // Sequences lose the steps whose node is gone and play on; a tween bound to a gone node dies.
    std::vector<std::shared_ptr<TweenCore>> gone;
    std::vector<std::shared_ptr<TweenCore>> stack;
    for (auto& t : tweens_)
        if (!t->ended && !t->adopted) stack.push_back(t);
    while (!stack.empty()) {
        auto t = std::move(stack.back());
        stack.pop_back();
        if (t->ended) continue;
        // A gone tween's items need no visit, since finishing a sequence stops its steps.
        if (TargetGone(*t)) {
            gone.push_back(t);
            continue;
        }
        for (auto& item : t->items)
            if (item.tween && !item.done) stack.push_back(item.tween);
    }
    // Finishing waits until the walk is over because onKill may add tweens to the list. A step
    // ended here is marked done when its sequence next plays it, and the timeline keeps its
    // length.
    for (auto& t : gone) FinishCore(*t, false);
}

void TweenManager::OnNodesDestroyed(const std::vector<Node*>& marked) {
    // A doomed tween appears in no node's count, so while one exists the counts alone cannot rule
    // out work.
    if (doomed_ == 0 &&
        std::none_of(marked.begin(), marked.end(), [](const Node* n) { return n->tweenBindings_ > 0; }))
        return;
    OnNodesDestroyed();
}

void TweenManager::BeginFrame(uint64_t frame, double dt, double unscaledDt) {
    frame_ = frame;
    dt_ = dt;
    unscaledDt_ = unscaledDt;
    counting_ = true;
}

void TweenManager::EndFrame() {
    if (!counting_) return;  // Advance did not run: something threw before it
    // No tween played in this frame, but its time still goes onto their clocks.
    for (const auto& t : tweens_) CountFrame(*t);
    counting_ = false;
}

void TweenManager::ReleaseEnded() {
    // Dropping callbacks may end further tweens (their captures die); those are released too.
    // The tweens are still held by tweens_, which only Compact shortens.
    while (!toRelease_.empty()) {
        // Taking the list out lets tweens that end during Release queue up without disturbing this
        // loop; the outer loop then picks them up.
        std::vector<TweenCore*> ended = std::move(toRelease_);
        toRelease_.clear();
        for (TweenCore* t : ended) Release(*t);
        if (toRelease_.empty()) {
            ended.clear();
            toRelease_ = std::move(ended);  // keeps the storage
        }
    }
}

void TweenManager::Compact() {
    // Ended tweens (released already) and adopted ones leave the list; it is walked every frame,
    // so this runs once they are an eighth of it, keeping it within 8/7 of the live tweens.
    dead_ = 0;
    // With 64 tweens listed, Advance tolerates 8 dead ones (8 * 8 is not above 64) and compacts at
    // the ninth.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->adopted || t->ended; });
}

void TweenManager::KillCore(TweenCore& t, bool complete) {
    if (t.ended) return;
    if (!complete) {
        FinishCore(t, false);
        return;
    }
    // Completing a tween still in its delay needs its start value and output fields, which
    // ApplyEnd uses.
    if (!t.started) StartCore(t);
    if (t.kind == TweenKind::Sequence) {
        // With toEnd set the time is ignored: remaining callbacks run and remaining steps are
        // completed in order. One of those callbacks may kill the sequence, hence the check below.
        EvaluateSequence(t, 0, true);
        if (t.ended) return;
    } else {
        ApplyEnd(t);
    }
    FinishCore(t, true);
}

void TweenManager::FinishCore(TweenCore& t, bool completed) {
    if (t.ended) return;
    // Set before MarkEnded fires the signal, so an awaiting routine reads the right result.
    t.completed = completed;
    MarkEnded(t);
    if (completed) {
        if (t.onUpdate) t.onUpdate();
        // Moved to a local so the function outlives its own call, even if it sets a new OnComplete
        // on the same tween.
        auto done = std::move(t.onComplete);
        t.onComplete = nullptr;
        if (done) done();
    }
    if (t.kind == TweenKind::Sequence) StopChildren(t);
    auto killed = std::move(t.onKill);
    t.onKill = nullptr;
    if (killed) killed();
}

void TweenManager::StopChildren(TweenCore& t) {
    // Steps at every depth give back their node bindings and fire their signals. The items stay in
    // place because PlaySequenceAt may still be walking them; Release clears them later.
    for (auto& item : t.items) {
        item.done = true;
        if (item.tween && !item.tween->ended) {
            MarkEnded(*item.tween);
            StopChildren(*item.tween);
        }
    }
}

}  // namespace tq::engine
