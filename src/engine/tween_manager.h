#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace tq::engine {

class Node;
class Random;

// The engine's tweens. A tween created at game time t (during a frame or between frames) is first
// advanced by the next frame and completes in the frame where its accumulated time reaches
// t + delay + duration x loops: it then lands exactly on its end value, runs OnUpdate, OnComplete
// once and OnKill. Tweens advance in the order they were created, so callbacks of tweens that end
// in the same frame run in that order. Start values are read when the tween starts (its first
// advance after the delay), so appended steps of a sequence start from where the previous ended.
// A node-bound tween is killed (without completing) when its node or the node it is linked to is
// destroyed.
class TweenManager {
public:
    explicit TweenManager(Random& random) : random_(random) {}
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween Move(Node& node, Vec2 to, double duration);
    Tween MoveX(Node& node, float x, double duration);
    Tween MoveY(Node& node, float y, double duration);
    Tween Scale(Node& node, Vec2 to, double duration);
    Tween Scale(Node& node, float to, double duration) { return Scale(node, Vec2{to, to}, duration); }
    Tween Rotate(Node& node, float degrees, double duration);
    Tween Fade(Node& node, float alpha, double duration);
    // Shakes the node's position around where it stands when the shake starts and puts it back
    // there exactly at the end. vibrato: direction changes per second; randomness: how far (in
    // degrees, 0..180) each new direction strays from the opposite of the last; fadeOut: the
    // swings shrink to nothing and slow down towards the end. The directions are drawn from the
    // engine's presentation generator when the shake starts, so a shake never moves the game's
    // own draws. The path is linear between swing points (the ease is not used).
    Tween Shake(Node& node, double duration, float strength, int vibrato = 10,
                float randomness = 90, bool fadeOut = true);
    // Calls onValue with the eased value from `from` to `to` on each advance.
    Tween Value(float from, float to, double duration, std::function<void(float)> onValue);
    // Calls fn once `seconds` of game time have passed (unscaled time with SetUnscaled()).
    Tween DelayedCall(double seconds, std::function<void()> fn);
    Sequence NewSequence();

    // Kills every tween with this id (not those inside a sequence); returns how many.
    int Kill(std::string_view id, bool complete = false);
    // Kills every tween that writes this node or is linked to it.
    int KillTarget(const Node& node, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(std::string_view id) const;
    size_t ActiveCount() const;

    // The ease of tweens created from now on when none is set; out-quad at first.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Driven by the engine: from BeginFrame on, every tween alive then counts the frame's time;
    // Advance plays them. Each tween takes the time as it is played (or when it ends or changes
    // clock before that, or when EndFrame finds it still untaken because something threw), so
    // nothing thrown in the frame makes a tween lose it, and its Elapsed() includes it from
    // BeginFrame on.
    void BeginFrame(uint64_t frame, double dt, double unscaledDt);
    void Advance();
    void EndFrame();
    // The tree's destroy listener: kills the tweens tied to nodes just destroyed. Given the nodes
    // just marked, it looks at the tweens only when one of those nodes has a live tween on it.
    void OnNodesDestroyed();
    void OnNodesDestroyed(const std::vector<Node*>& marked);
    // Tweens held, ended ones not yet dropped included (a memory check for long runs: at most a
    // few more than 8/7 of the live ones after each frame).
    size_t StoredCount() const { return tweens_.size(); }

    // Used by the handles.
    void KillCore(detail::TweenCore& t, bool complete);
    bool Adopt(detail::TweenCore& sequence, detail::TweenCore& child);
    void Link(detail::TweenCore& t, Node& node);
    // Gives the tween this frame's time now if it is owed it.
    void CountFrame(detail::TweenCore& t) {
        if (counting_ && !t.ended && !t.adopted && t.createdFrame < frame_ && t.advancedFrame != frame_) {
            t.elapsed += t.unscaled ? unscaledDt_ : dt_;
            t.advancedFrame = frame_;
        }
    }
    double ElapsedOf(const detail::TweenCore& t) const {
        if (counting_ && !t.ended && !t.adopted && t.createdFrame < frame_ && t.advancedFrame != frame_)
            return t.elapsed + (t.unscaled ? unscaledDt_ : dt_);
        return t.elapsed;
    }

private:
    std::shared_ptr<detail::TweenCore> Create(detail::TweenKind kind, Node* target, double duration);
    void Evaluate(detail::TweenCore& t);
    void MarkEnded(detail::TweenCore& t);
    void EvaluateSequence(detail::TweenCore& t, double local, bool toEnd);
    void PlaySequenceAt(detail::TweenCore& t, double local, bool toEnd);
    void StartCore(detail::TweenCore& t);
    void ApplyAt(detail::TweenCore& t, double local);
    void ApplyEnd(detail::TweenCore& t);
    void Write(detail::TweenCore& t, Vec2 v);
    Vec2 Read(const detail::TweenCore& t) const;
    void BuildShake(detail::TweenCore& t);
    Vec2 ShakeOffset(detail::TweenCore& t, double local) const;
    void FinishCore(detail::TweenCore& t, bool completed);
    void StopChildren(detail::TweenCore& t);
    void ReleaseEnded();
    void Compact();

    Random& random_;
    // Every tween not adopted by a sequence, in creation order, and the ended or adopted ones
    // until the next Compact (dead_ counts those).
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    size_t dead_ = 0;
    // Ended tweens whose callbacks are dropped at the end of the frame's advance: ended tweens
    // keep their handles valid but must not keep what their callbacks hold.
    std::vector<detail::TweenCore*> toRelease_;
    size_t doomed_ = 0;  // live tweens linked to a node that was already destroyed
    uint64_t frame_ = 0;
    double dt_ = 0, unscaledDt_ = 0;
    bool counting_ = false;  // between BeginFrame and the end of the frame's Advance (or EndFrame)
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace tq::engine
