#include "combat/battle_routines.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/anima.h"
#include "combat/hero_motion.h"
#include "combat/war.h"
#include "engine/engine.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr float kDashDistance = 10;
constexpr double kDashSeconds = 0.2;
constexpr double kBulletSeconds = 1;
constexpr float kLungeDistance = 50;
constexpr double kLungeSeconds = 0.2;

// The dash forward and back; the hero's shake, return (and, for a strike, knock-back) stop each
// move where it stands (see hero_motion.cpp).
engine::Routine Dash(War& war, int32_t area, DashKind kind) {
    engine::Engine& e = war.engine;
    engine::Node& hero = *war.nodes.HeroObject[static_cast<size_t>(area)];
    const ::tq::Hero& h = war.Hero[static_cast<size_t>(area)];
    const double seconds = war.BuffTime(kDashSeconds);
    // A hero already stopped (flying off after a fall in its hesitation) stays where it is,
    // rather than showing at its anchor for a frame before the knock-back moves it on.
    if (DashStopped(h, kind)) co_return;
    hero.position = {0, 0};  // the area's anchor
    for (const float x : {-kDashDistance, 0.0f}) {
        engine::Tween move = e.Tweens().MoveX(hero, x, seconds).SetEase(engine::Ease::Linear).SetUnscaled();
        move.SetId(DashId(hero, kind));
        co_await move;
        if (DashStopped(h, kind)) co_return;
    }
}

}  // namespace

engine::Routine HeroAtkRoutine(War& war, int32_t ID, int32_t AddAtTimes) {
    GameData& d = war.gameData;
    engine::Engine& e = war.engine;
    ::tq::Hero& h = war.Hero[static_cast<size_t>(ID)];
    const int64_t startLevel = d.BossLv;

    // A hesitation; a hero hit or walking back in meanwhile makes no strike.
    const float hesitation = e.Rand().Range(0.0f, d.ADBuff > 0 ? 0.2f : 0.4f);
    if (hesitation > 0) {
        if (h.IsHit || h.isReviving) co_return;
        const uint32_t interruptions = h.interruptions;
        co_await engine::Seconds(hesitation);
        if (h.interruptions != interruptions || h.IsHit || h.isReviving) co_return;
    }
    co_await Dash(war, ID, DashKind::Strike);

    // The projectile, from the area's anchor towards the boss.
    engine::Node& anchor = *war.nodes.HeroArea[static_cast<size_t>(ID)];
    engine::Node& bullet = war.nodes.WarArea->AddChild("Bullet");
    bullet.picture = {"BulletImg", d.HeroSet[static_cast<size_t>(ID)]};
    bullet.size = {24, 24};
    bullet.position = anchor.position;
    const Vec2 target{-100, e.PresentationRand().Range(-60.0f, 80.0f)};
    const Vec2 way = target - anchor.position;
    bullet.rotation = std::atan2(way.y, way.x) * 57.29578f + 180;
    const engine::NodeRef flying(bullet);
    const bool arrived = co_await e.Tweens().Move(bullet, target, war.BuffTime(kBulletSeconds)).SetEase(engine::Ease::Linear);
    if (!arrived || !flying) co_return;  // the projectile was taken off the field

    // A new boss that came meanwhile takes the strike; a boss of a lower level (a reset) does not.
    if (d.BossLv >= startLevel) war.HeroDmg(ID);
    engine::Random& rand = e.Rand();
    const int32_t job = h.BaseJob;
    if (SkillLv(war.gameData, 169) > 0 && (job == 1 || job == 4 || job == 8)) {
        const MainStats& main = war.mainStats;
        const int32_t rate = main.爆发率 + (war.SummonRuns(10) && d.UrsaMajorLv[14] >= 8 ? 10 : 0);
        if (rand.Range(1, 101) <= rate) war.获得热血(ID, 1);
    }
    if (SkillLv(war.gameData, 170) > 0 && (job == 2 || job == 3) && rand.Range(1, 101) <= 5) war.获得幻影(ID);
    if (SkillLv(war.gameData, 186) > 0 && (job == 7 || job == 8) && rand.Range(1, 101) <= 5) war.获得幻影(ID);
    if (AddAtTimes == 1) war.文字动画(ID, 3, 1, "追击");
    if (AddAtTimes >= 2) war.文字动画(ID, 3, 1, "追击x" + std::to_string(AddAtTimes));
    bullet.Destroy();
}

engine::Routine HeroHealRoutine(War& war, int32_t AreaID, int32_t firstTarget, int32_t addTimes) {
    war.HeroHeal(AreaID, firstTarget);
    for (int32_t k = 0; k < addTimes; ++k) {
        float lowest = 1;
        // Searched anew before each extra heal, so a hero just healed can give way to whoever is
        // lowest now.
        const int32_t next = war.FindLowestHPRatioHero(lowest);
        if (next < 1) co_return;  // everyone is at full health: no text, no dash
        war.HeroHeal(AreaID, next);
    }
    if (addTimes == 1) war.文字动画(AreaID, 3, 1, "追击");
    if (addTimes == 2) war.文字动画(AreaID, 3, 1, "追击x2");
    co_await Dash(war, AreaID, DashKind::Heal);
}

engine::Routine BossAttackRoutine(War& war) {
    GameData& d = war.gameData;
    engine::Engine& e = war.engine;
    const MainStats& main = war.mainStats;
    engine::Node& boss = *war.nodes.Boss;

    co_await e.Tweens().MoveX(boss, kLungeDistance, kLungeSeconds).SetRelative().SetEase(engine::Ease::Linear).SetUnscaled();
    if (d.Set3 == 1) war.anima.BossATKAnima(war.Boss.IMG, war.Boss.Range);
    co_await e.Tweens().MoveX(boss, -kLungeDistance, kLungeSeconds).SetRelative().SetEase(engine::Ease::Linear).SetUnscaled();

    // The targets: living heroes, in one pool or by effective row.
    std::vector<int32_t> pools[4];
    const bool random = war.Boss.AtkMode == 1;
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t id = d.HeroSet[static_cast<size_t>(area)];
        const ::tq::Hero& h = war.Hero[static_cast<size_t>(area)];
        if (id < 1 || id > UI::HeroMax || h.HP <= 0 || d.HeroLv[static_cast<size_t>(id)] < 1) continue;
        const int32_t row = random ? 0 : 角色实际站位(war.gameData, area, h.Position);
        if (!random && row == 0) continue;
        pools[row].push_back(area);
    }
    const int32_t guard = SkillLv(war.gameData, 79);
    const std::array<int32_t, 5> guardians = {main.骑士位置, main.重骑士位置, main.瓦尔基里位置,
                                              main.白骑士位置, main.将军位置};
    bool canGuard = false;
    for (int32_t g : guardians) canGuard = canGuard || g > 0;
    canGuard = canGuard && guard >= 1;

    double damage = war.Boss.ATK;
    if (main.ATKDB > 0) damage = std::max(0.0, damage - main.ATKDB);
    bool guarded = false;
    engine::Random& rand = e.Rand();
    for (int32_t hit = 0; hit < war.Boss.Range; ++hit) {
        std::vector<int32_t>* pool = &pools[0];
        if (!random) {
            pool = !pools[1].empty() ? &pools[1] : !pools[2].empty() ? &pools[2] : &pools[3];
        }
        if (pool->empty()) break;
        const size_t pick = static_cast<size_t>(rand.Range(0, static_cast<int>(pool->size())));
        int32_t area = (*pool)[pick];
        pool->erase(pool->begin() + static_cast<std::ptrdiff_t>(pick));

        const int32_t row = 角色实际站位(war.gameData, area, war.Hero[static_cast<size_t>(area)].Position);
        // A front-row target is never guarded against.
        if (canGuard && (row == 2 || row == 3) && rand.Range(0, 100) < guard) {
            std::vector<int32_t> standing;
            for (int32_t g : guardians)
                if (g > 0 && war.Hero[static_cast<size_t>(g)].HP > 0) standing.push_back(g);
            if (!standing.empty()) {
                area = standing[static_cast<size_t>(rand.Range(0, static_cast<int>(standing.size())))];
                war.文字动画(area, 1, 1, "守护");
                if (random) guarded = true;
            }
        }
        // In the random mode a guarding softens every later hit of this attack.
        const double hitDamage = guarded && d.UrsaMajorLv[5] >= 3 ? damage * 0.7 : damage;
        war.GetDmg(hitDamage, area);
    }
}

}  // namespace tq
