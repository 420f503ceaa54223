// The end of a beaten boss: the death shake that brings the next boss, or a copy flying off.
#include "combat/war.h"
#include "engine/engine.h"

namespace tq {

namespace {
constexpr float kDeathAlpha = 0.1f;
constexpr double kFlySeconds = 1.5;
}  // namespace

void Boss::Shake(float amplitude, double duration) {
    engine::Node& boss = *war->nodes.Boss;
    engine::TweenManager& tweens = war->engine.Tweens();
    const Vec2 rest = boss.position;
    const Color colour = boss.color;
    const float alpha = boss.alpha;
    const double seconds = war->BuffTime(duration);
    War* battle = war;
    // The next boss comes only for the boss that is dying now: a reset or a load that brought
    // another boss meanwhile has raised the serial.
    const uint64_t dying = war->bossSerial;
    tweens.Fade(boss, kDeathAlpha, seconds);
    tweens.Shake(boss, seconds, amplitude, 20, 90, true).OnComplete([battle, rest, colour, alpha, dying] {
        engine::Node& b = *battle->nodes.Boss;
        b.position = rest;
        battle->screen.boss.visible = false;
        b.position = battle->nodes.BossArea->position;
        b.alpha = alpha;
        b.color = colour;
        if (battle->bossSerial == dying && battle->gameData.BossHP <= 0) battle->NewBoss();
    });
}

void Boss::Knockback() {
    engine::Node& boss = *war->nodes.Boss;
    engine::TweenManager& tweens = war->engine.Tweens();
    engine::Node& fly = war->nodes.WarArea->AddChild("BossFly");
    fly.picture = {"BossImg", IMG};
    fly.size = boss.size;
    fly.position = boss.position;
    engine::Node* copy = &fly;
    tweens.Rotate(fly, 360, kFlySeconds).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    tweens.Move(fly, war->nodes.BossKnockbackPoint->position, kFlySeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([copy] { copy->Destroy(); });
}

}  // namespace tq
