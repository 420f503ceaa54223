#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace tq::engine {

class Node;
class TweenManager;

// How a looping tween repeats: from the start each time, there and back, or carrying on from
// where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
enum class TweenKind { Move, MoveX, MoveY, Scale, Rotate, Fade, Shake, Value, Delay, Sequence };

struct TweenCore;
struct SequenceItem {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    std::function<void()> callback;
    bool done = false;
};

struct TweenCore {
    // What a frame reads, first, so that advancing a tween touches little memory.
    TweenManager* owner = nullptr;
    TweenKind kind = TweenKind::Delay;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool started = false;
    bool ended = false;
    bool completed = false;
    bool adopted = false;  // owned by a sequence now
    bool doomed = false;   // linked to a node already destroyed: killed at its next advance
    bool plain = false;    // from its start: one loop of a node's field (not a shake)
    int loops = 1;         // -1 = forever
    uint64_t createdFrame = 0;
    uint64_t advancedFrame = 0;
    double elapsed = 0;
    double delay = 0;
    double duration = 0;
    double total = 0;  // TotalDuration(), from its start
    Node* target = nullptr;  // the node the tween writes, if any
    Node* link = nullptr;    // a further node whose destruction kills the tween
    Vec2 from, to, by;       // float tweens use x only
    // The target's fields written from the value's x and y (outY null for a float), set when the
    // tween starts.
    float* outX = nullptr;
    float* outY = nullptr;

    std::function<void()> onComplete, onUpdate, onKill;
    std::function<void(float)> setter;  // Value tweens

    float strength = 0;  // Shake
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    std::vector<Vec2> shakePoints;
    std::vector<double> shakeEnds;  // end time of each shake segment, in order
    size_t shakeSegment = 0;        // the segment played last

    std::vector<SequenceItem> items;  // Sequence, by start time
    // Each step's start and end (item index), by time, taken when the sequence starts; the
    // boundaries a frame crosses are played in order.
    std::vector<std::pair<double, uint32_t>> stops;
    size_t nextStop = 0;  // the first stop after sequenceTime
    double lastAppendAt = 0;
    double sequenceTime = 0;  // how far the steps have been played

    std::string id;
    Signal endSignal;  // fired when the tween ends, for routines awaiting it

    double TotalDuration() const {
        if (kind == TweenKind::Sequence || kind == TweenKind::Shake || duration <= 0) return duration;
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return duration * loops;
    }
    // What a frame needs from the settings, taken when the tween starts (and again when its loops
    // change afterwards).
    void Settle() {
        total = TotalDuration();
        plain = loops == 1 && outX && kind != TweenKind::Shake;
    }
};
}  // namespace detail

// A handle to a tween of the engine's tween manager. Copies refer to the same tween; the handle
// stays valid (reporting !Active()) after the tween ended. Setters return the handle so they can
// be chained right after creation: tweens.Move(node, {10, 0}, 0.2).SetEase(Ease::Linear).SetId(id).
// Settings made after the tween has started are not guaranteed to take effect.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetId(std::string id);
    Tween& SetDelay(double seconds);
    // count -1 repeats forever (until killed); counts below 1 otherwise mean 1. A shake ignores
    // loops.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Advance by real frame time, unaffected by the engine's time scale.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the value when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Also kill the tween when this node is destroyed.
    Tween& SetLink(Node& node);
    // Runs once, after the tween landed on its end value; not when it is killed without completing.
    Tween& OnComplete(std::function<void()> fn);
    // Runs on each frame the tween advanced, after it wrote its value.
    Tween& OnUpdate(std::function<void()> fn);
    // Runs once when the tween ends for any reason (after OnComplete when it completed).
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween where it is; with complete, it first jumps to its end value and completes.
    // Safe from inside the tween's own callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool Valid() const { return static_cast<bool>(core_); }
    bool Active() const { return core_ && !core_->ended; }
    bool Completed() const { return core_ && core_->completed; }
    const std::string& Id() const;
    // One loop's duration (for a sequence, its whole length) and the time played so far, delay
    // included.
    double Duration() const { return core_ ? core_->duration : 0; }
    double Elapsed() const;

    // Awaiting a tween resumes the routine in the routine step of the frame it ended in (at once
    // when it has already ended); the result says whether it completed (false: killed).
    struct Awaiter : WaitAwaiter {
        explicit Awaiter(std::shared_ptr<detail::TweenCore> c);
        std::shared_ptr<detail::TweenCore> core;
        bool await_resume() const noexcept { return core && core->completed; }
    };
    Awaiter operator co_await() const { return Awaiter(core_); }

protected:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks played as one tween. Only freshly created tweens (not yet
// started, not in another sequence) can be added; adding one takes it out of the manager's own
// list, so from then on it plays as part of the sequence and is not reached by kill-by-id.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline so far.
    Sequence& Append(Tween tween);
    // At the same start as the previously appended (or joined, or inserted) tween.
    Sequence& Join(Tween tween);
    // At a given time from the sequence's start.
    Sequence& Insert(double at, Tween tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double at, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    void Add(double at, Tween tween);
};

}  // namespace tq::engine
