// Playing tweens: the frame's walk over them, start values, eased values per loop, end values, shake
// paths, sequences.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/tween_manager.h"

namespace tq::engine {

namespace {
using detail::TweenCore;
using detail::TweenKind;

// A tween lands on the frame that reaches its end even when the frame times add up a hair short.
constexpr double kTimeEpsilon = 1e-9;

Vec2 Lerp(Vec2 a, Vec2 b, double p) {
    if (p == 0) return a;
    if (p == 1) return b;
    return {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * p),
            static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * p)};
}
}  // namespace

void TweenManager::Advance() {
    // Callbacks may add tweens (moving the vector, not the tweens) but nothing leaves tweens_
    // before Compact, so each tween stays alive while it plays. Tweens added during the frame
    // (created in it) first play in the next one.
    const size_t n = tweens_.size();
    size_t i = 0;
    struct Guard {
        TweenManager& m;
        const size_t& i;
        size_t n;
        ~Guard() {
            for (size_t j = i; j < n; ++j) m.CountFrame(*m.tweens_[j]);  // after an exception
            m.counting_ = false;
            m.ReleaseEnded();
            if (m.dead_ * 8 > m.tweens_.size()) m.Compact();
        }
    } guard{*this, i, n};
    for (; i < n; ++i) {
        TweenCore& t = *tweens_[i];
        if (t.ended || t.adopted || t.createdFrame >= frame_) continue;
        if (t.advancedFrame != frame_) {
            t.elapsed += t.unscaled ? unscaledDt_ : dt_;
            t.advancedFrame = frame_;
        }
        // Most tweens in most frames: one loop of a node's field, under way and not at its end.
        // This is Evaluate's own path for them, without the checks that cannot apply.
        const double local = t.elapsed - t.delay;
        if (t.plain && !t.doomed && local >= 0 && local < t.total - kTimeEpsilon) {
            Write(t, Lerp(t.from, t.to, engine::Evaluate(t.ease, local / t.duration)));
            if (t.onUpdate) t.onUpdate();
            continue;
        }
        Evaluate(t);
    }
}

void TweenManager::Evaluate(TweenCore& t) {
    if (t.ended) return;
    // Destroying a node kills its tweens on the spot (OnNodesDestroyed); only a link set to a node
    // already gone is left for here.
    if (t.doomed) {
        FinishCore(t, false);
        return;
    }
    double local = t.elapsed - t.delay;
    if (local < -kTimeEpsilon) return;
    local = std::max(local, 0.0);
    if (!t.started) StartCore(t);
    if (t.kind == TweenKind::Sequence) {
        EvaluateSequence(t, local, false);
        if (t.ended) return;
    }
    if (local >= t.total - kTimeEpsilon) {
        ApplyEnd(t);
        FinishCore(t, true);
        return;
    }
    if (t.plain) {
        // Most tweens: one loop of a node's field, before the end (so duration > 0).
        Write(t, Lerp(t.from, t.to, engine::Evaluate(t.ease, local / t.duration)));
    } else {
        ApplyAt(t, local);
    }
    if (!t.ended && t.onUpdate) t.onUpdate();
}

void TweenManager::EvaluateSequence(TweenCore& t, double local, bool toEnd) {
    if (!toEnd) {
        // A frame that crosses several step boundaries plays them in time order, as shorter
        // frames would: stop at each boundary on the way (those of the steps not done when the
        // frame began). Most frames cross none.
        auto& stops = t.stops;
        while (t.nextStop < stops.size() && stops[t.nextStop].first <= t.sequenceTime) ++t.nextStop;
        if (t.nextStop < stops.size() && stops[t.nextStop].first < local) {
            std::vector<double> crossed;
            for (size_t i = t.nextStop; i < stops.size() && stops[i].first < local; ++i)
                if (!t.items[stops[i].second].done) crossed.push_back(stops[i].first);
            for (double stop : crossed) {
                if (stop <= t.sequenceTime) continue;
                PlaySequenceAt(t, stop, false);
                t.sequenceTime = stop;
                if (t.ended) return;
            }
        }
        t.sequenceTime = local;
    }
    PlaySequenceAt(t, local, toEnd);
}

void TweenManager::PlaySequenceAt(TweenCore& t, double local, bool toEnd) {
    for (size_t i = 0; i < t.items.size(); ++i) {
        auto& item = t.items[i];
        if (item.done) continue;
        if (!toEnd && local < item.at - kTimeEpsilon) break;  // the items are sorted by time
        if (!item.tween) {
            item.done = true;
            if (item.callback) item.callback();
        } else {
            auto child = item.tween;
            if (toEnd) {
                KillCore(*child, true);
            } else {
                child->elapsed = local - item.at;
                Evaluate(*child);
            }
            if (child->ended) item.done = true;
        }
        if (t.ended) return;  // a callback killed the sequence
    }
}

void TweenManager::StartCore(TweenCore& t) {
    t.started = true;
    switch (t.kind) {
        case TweenKind::Sequence: {
            // Children may have been configured after they were added; measure them now.
            t.stops.clear();
            for (size_t i = 0; i < t.items.size(); ++i) {
                const auto& item = t.items[i];
                const auto index = static_cast<uint32_t>(i);
                t.stops.emplace_back(item.at, index);
                if (!item.tween) continue;
                const double end = item.at + item.tween->delay + item.tween->TotalDuration();
                t.stops.emplace_back(end, index);
                t.duration = std::max(t.duration, end);
            }
            std::stable_sort(t.stops.begin(), t.stops.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            t.nextStop = 0;
            t.Settle();
            return;
        }
        case TweenKind::Delay:
        case TweenKind::Value: t.Settle(); return;
        default: break;
    }
    t.from = Read(t);
    if (t.relative) t.to = t.from + t.to;
    t.by = t.to - t.from;
    Node& n = *t.target;
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Shake: t.outX = &n.position.x, t.outY = &n.position.y; break;
        case TweenKind::MoveX: t.outX = &n.position.x; break;
        case TweenKind::MoveY: t.outX = &n.position.y; break;
        case TweenKind::Scale: t.outX = &n.scale.x, t.outY = &n.scale.y; break;
        case TweenKind::Rotate: t.outX = &n.rotation; break;
        case TweenKind::Fade: t.outX = &n.alpha; break;
        default: break;
    }
    t.Settle();
}

Vec2 TweenManager::Read(const TweenCore& t) const {
    const Node& n = *t.target;
    switch (t.kind) {
        case TweenKind::Move:
        case TweenKind::Shake: return n.position;
        case TweenKind::MoveX: return {n.position.x, 0};
        case TweenKind::MoveY: return {n.position.y, 0};
        case TweenKind::Scale: return n.scale;
        case TweenKind::Rotate: return {n.rotation, 0};
        case TweenKind::Fade: return {n.alpha, 0};
        default: return t.from;
    }
}

void TweenManager::Write(TweenCore& t, Vec2 v) {
    if (t.outX) {
        *t.outX = v.x;
        if (t.outY) *t.outY = v.y;
    } else if (t.kind == TweenKind::Value && t.setter) {
        t.setter(v.x);
    }
}

void TweenManager::ApplyAt(TweenCore& t, double local) {
    if (t.kind == TweenKind::Delay || t.kind == TweenKind::Sequence) return;
    if (t.kind == TweenKind::Shake) {
        if (t.shakePoints.empty()) BuildShake(t);
        Write(t, t.from + ShakeOffset(t, local));
        return;
    }
    const double d = t.duration;
    if (d <= 0) return;
    if (t.loops == 1) {  // the common case: before its end, so within the first loop
        Write(t, Lerp(t.from, t.to, engine::Evaluate(t.ease, local / d)));
        return;
    }
    // local >= 0, so truncating is flooring.
    auto loop = static_cast<int64_t>(local / d);
    if (t.loops > 0) loop = std::min<int64_t>(loop, t.loops - 1);
    const double within = (local - static_cast<double>(loop) * d) / d;
    Vec2 a = t.from, b = t.to;
    if (t.loopType == LoopType::Incremental) {
        const auto k = static_cast<float>(loop);
        a = a + t.by * k;
        b = b + t.by * k;
    }
    const bool backwards = t.loopType == LoopType::Yoyo && (loop & 1) != 0;
    Write(t, Lerp(a, b, engine::Evaluate(t.ease, backwards ? 1 - within : within)));
}

void TweenManager::ApplyEnd(TweenCore& t) {
    switch (t.kind) {
        case TweenKind::Delay:
        case TweenKind::Sequence: return;
        case TweenKind::Shake: Write(t, t.from); return;
        default: break;
    }
    const int loops = t.loops < 0 ? 1 : t.loops;
    switch (t.loopType) {
        case LoopType::Restart: Write(t, t.to); break;
        case LoopType::Yoyo: Write(t, loops % 2 == 1 ? t.to : t.from); break;
        case LoopType::Incremental: Write(t, t.to + t.by * static_cast<float>(loops - 1)); break;
    }
}

void TweenManager::BuildShake(TweenCore& t) {
    // Swing points alternate roughly to the opposite side, each direction straying by up to
    // `randomness` degrees; with fadeOut the swings shrink linearly and the later ones take longer.
    const int n = std::max(2, static_cast<int>(static_cast<float>(t.vibrato) *
                                               static_cast<float>(t.duration)));
    float magnitude = t.strength;
    const float decrease = magnitude / static_cast<float>(n);
    const auto weight = [&t, n](int i) { return t.fadeOut ? static_cast<double>(i + 1) / n : 1.0 / n; };
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += weight(i);
    t.shakeEnds.assign(n, 0);
    double acc = 0;
    for (int i = 0; i < n; ++i) {
        acc += weight(i);
        t.shakeEnds[i] = i == n - 1 ? t.duration : t.duration * acc / sum;
    }
    t.shakePoints.assign(n, Vec2{});
    float angle = random_.Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) angle = angle - 180 + random_.Range(-t.randomness, t.randomness);
        const double rad = static_cast<double>(angle) * std::numbers::pi / 180.0;
        t.shakePoints[i] = {static_cast<float>(std::cos(rad) * magnitude),
                            static_cast<float>(std::sin(rad) * magnitude)};
        if (t.fadeOut) magnitude -= decrease;
    }
}

Vec2 TweenManager::ShakeOffset(TweenCore& t, double local) const {
    // The segment that ends first after `local` (the ends never decrease); it starts where the one
    // before it ended, from that one's swing point (the first from the origin). Time only moves
    // on, so the search starts at the segment found last.
    const auto& ends = t.shakeEnds;
    size_t i = t.shakeSegment < ends.size() && (t.shakeSegment == 0 || ends[t.shakeSegment - 1] <= local)
                   ? t.shakeSegment
                   : 0;
    while (i < ends.size() && !(local < ends[i])) ++i;
    t.shakeSegment = i;
    if (i == ends.size()) return {};
    const double segStart = i == 0 ? 0 : ends[i - 1];
    const Vec2 from = i == 0 ? Vec2{} : t.shakePoints[i - 1];
    const double span = ends[i] - segStart;
    return Lerp(from, t.shakePoints[i], span > 0 ? (local - segStart) / span : 1);
}

}  // namespace tq::engine
