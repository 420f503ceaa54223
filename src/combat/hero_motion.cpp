// A hero's shake, knock-back and return: presentation that the battle's rules depend on.
#include "combat/hero_motion.h"

#include "combat/war.h"
#include "engine/engine.h"

namespace tq {

namespace {

constexpr double kKnockbackSeconds = 1.5;
constexpr float kKnockbackTurn = 720;
constexpr double kReliveSeconds = 2;
constexpr float kReliveFromX = 450;

engine::Node& HeroNode(const Hero& h) { return *h.war->nodes.HeroObject[static_cast<size_t>(h.Area)]; }

// The instance id keeps the tweens of different heroes apart, so a Kill by id reaches one motion
// of one hero.
std::string MotionId(const engine::Node& hero, const char* what) {
    return std::to_string(hero.InstanceId()) + what;
}

void StopDashes(const Hero& h, bool knockback) {
    engine::TweenManager& tweens = h.war->engine.Tweens();
    const engine::Node& hero = HeroNode(h);
    tweens.Kill(DashId(hero, DashKind::Strike));
    if (!knockback) tweens.Kill(DashId(hero, DashKind::Heal));
}

}  // namespace

std::string DashId(const engine::Node& hero, DashKind kind) {
    return MotionId(hero, kind == DashKind::Strike ? "_Dash" : "_HealDash");
}

bool DashStopped(const Hero& h, DashKind kind) {
    return h.IsHit || h.isReviving || (kind == DashKind::Strike && h.IsKnockback);
}

void Hero::Shake(float amplitude, double duration) {
    engine::Node& hero = HeroNode(*this);
    engine::TweenManager& tweens = war->engine.Tweens();
    const std::string id = MotionId(hero, "_Shake");
    // A shake still running stops where it is; that place is where this one rests.
    tweens.Kill(id);
    const Vec2 rest = hero.position;
    IsHit = true;
    ++interruptions;
    StopDashes(*this, false);
    engine::Node* node = &hero;
    tweens.Shake(hero, war->BuffTime(duration), amplitude, 20, 90, true)
        .SetId(id)
        .OnComplete([this, node, rest] {
            if (isReviving) return;
            node->position = rest;
            IsHit = false;
        });
}

void Hero::Knockback() {
    if (HP > 0) return;
    engine::Node& hero = HeroNode(*this);
    engine::TweenManager& tweens = war->engine.Tweens();
    const std::string id = MotionId(hero, "_Knockback");
    // No interruption of a hesitation: a hero that falls while it hesitates still strikes, as it
    // does when it falls during its dash or while its projectile flies; only its dash stops.
    IsKnockback = true;
    StopDashes(*this, true);
    tweens.Kill(id);
    const Vec2 point = war->nodes.KnockbackPoint->position;
    tweens.Move(hero, point, kKnockbackSeconds).SetEase(engine::Ease::OutQuad).SetId(id);
    engine::Node* node = &hero;
    tweens.Rotate(hero, hero.rotation + kKnockbackTurn, kKnockbackSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(id)
        .OnComplete([this, node, point] {
            node->position = point;
            node->rotation = 0;
            IsKnockback = false;
        });
}

void Hero::HeroRelive() {
    engine::Node& hero = HeroNode(*this);
    engine::TweenManager& tweens = war->engine.Tweens();
    isReviving = true;
    ++interruptions;
    reliveCount = 0;
    war->screen.HeroHPSlider[static_cast<size_t>(Area)] = 1;
    // The return cancels a shake in progress, and a knock-back that has not landed yet.
    tweens.Kill(MotionId(hero, "_Shake"));
    IsHit = false;
    tweens.Kill(MotionId(hero, "_Knockback"));
    IsKnockback = false;
    StopDashes(*this, false);
    const std::string id = MotionId(hero, "_Relive");
    tweens.Kill(id);
    hero.rotation = 0;
    hero.position = {kReliveFromX, 0};
    tweens.Move(hero, {0, 0}, war->BuffTime(kReliveSeconds))
        .SetEase(engine::Ease::OutQuad)
        .SetId(id)
        .OnComplete([this] {
            HP = MHP;
            const bool counter = war->SummonRuns(9);
            CounterBuff = counter ? 1 : 0;
            war->screen.反击图标[static_cast<size_t>(Area)] = counter;
            isReviving = false;
        });
}

}  // namespace tq
