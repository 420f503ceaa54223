// One battle turn and a hero's action.
#include <array>

#include "combat/battle_routines.h"
#include "combat/war.h"
#include "core/help.h"
#include "core/main_screen.h"
#include "core/quiz_gate.h"
#include "engine/engine.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr int64_t kLastLadderLevel = 500;
// The heroes that heal instead of striking when someone is low.
constexpr std::array<int32_t, 6> kHealers = {7, 15, 23, 30, 31, 39};
// The comparison is strict: a lowest ratio of exactly 0.8 still makes a healer strike.
constexpr float kHealBelow = 0.8f;

bool IsHealer(int32_t id) {
    for (int32_t h : kHealers)
        if (h == id) return true;
    return false;
}

}  // namespace

double War::BuffTime(double seconds) const { return gameData.ADBuff > 0 ? seconds / 2 : seconds; }

void War::OneTurn() {
    GameData& d = gameData;
    MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    // Nothing moves while a screen stands over the battle or between two bosses: the title, a
    // tutorial, a quiz question, or a confirmed time-sand reset on its way.
    if (mainScreen.开始界面Visible || help.screen.teach.visible) return;
    if (quizGate.Showing() || resetRunning()) return;
    if (d.BossHP <= 0 || d.BossLv > kLastLadderLevel) return;

    // The checks above return before these counters move, so a pause neither brings the boss's
    // attack closer nor uses up half of the heroes' turn.
    ++PlayerTurn;
    ++BossTurn;
    ++AllTurn;
    // True at turns 121, 241, 361 and so on.
    if (AllTurn > 120 && AllTurn % 120 == 1) CleanupOldDamage();

    // The boss attacks when its counter reaches its interval.
    const float interval = Boss.Speed + (SummonRuns(3) || SummonRuns(11) ? 1.0f : 0.0f);
    // Either summon delays the boss by one turn, and both together still by one: Speed 3 becomes
    // 4, so the attack starts on the fourth counted turn.
    if (interval <= static_cast<float>(BossTurn)) {
        engine.Start(BossAttackRoutine(*this), *nodes.Boss);
        // Scaling by the interval keeps the rate at 0.1% of MHP per turn however slow the boss is:
        // MHP 10000 at interval 4 passes -40.
        if (d.BossLv > 100 || d.Hard >= 1) GetDmg(-(Boss.MHP * 0.001 * interval), 0);
        // The routine has only started here; its hits land after the lunge there and back.
        if (BossFirstATK) Boss第一次攻击结束时();
        BossTurn = 0;
    }

    // Heroes act on every second counted turn, while the boss's counter above advances on each
    // one.
    if (PlayerTurn < 2) return;
    ++Boss.UseTurn;
    if (main.HeroNeedRefresh) main.刷新角色能力All();
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t id = d.HeroSet[static_cast<size_t>(area)];
        if (id >= 1 && id <= UI::HeroMax && d.HeroLv[static_cast<size_t>(id)] >= 1) HeroAtk(area);
    }
    if (d.Hard >= 1 && main.存在干扰) {
        // Range excludes its upper bound for integers, so 30 of the 100 values pass.
        if (SkillLv(gameData, 201) > 0 && d.BossBurn <= 9 && rand.Range(0, 100) < 30) 赋予灼伤(1);
        if (SkillLv(gameData, 203) > 0 && d.BossIce <= 9 && rand.Range(0, 100) < 30) 赋予冻伤(1);
    }
    PlayerTurn = 0;
}

void War::HeroAtk(int32_t AreaID) {
    GameData& d = gameData;
    const MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    ::tq::Hero& h = Hero[static_cast<size_t>(AreaID)];

    if (h.HP <= 0) {
        if (h.isReviving) return;
        // With Relive at 3, the third action missed while fallen starts the return; isReviving
        // then keeps further turns from counting.
        if (++h.reliveCount >= h.Relive) h.HeroRelive();
        return;
    }
    if (h.isReviving) return;
    const int32_t id = d.HeroSet[static_cast<size_t>(AreaID)];

    // Boss.Fear 30 against FearDef 10 leaves a 20% chance to lose the action.
    const int32_t fear = Boss.Fear - main.FearDef;
    if ((d.BossLv > 300 || d.Hard >= 1) && fear >= 1 && rand.Range(1, 101) <= fear) {
        文字动画(AreaID, 2, 2, "恐惧");
        return;
    }

    // Extra strikes land at once, ahead of the routine's own; their number, at most 2, is passed
    // on for its text, or as additional heals if the hero turns out to heal.
    int32_t extra = 0;
    if (h.AddAt >= 1 && rand.Range(1, 101) <= h.AddAt) {
        HeroDmg(AreaID);
        extra = 1;
    }
    int32_t chance = (SummonRuns(5) ? 30 : 0) + (SummonRuns(10) ? 10 : 0);
    const int32_t pisces = d.ZodiacLv[11];
    if (pisces >= 1 && ActiveRuns(3)) chance += 10;
    if (pisces >= 5 && SummonRuns(6)) chance += 5;
    if (pisces >= 10 && SummonRuns(12)) chance += 10;
    if (chance >= 1 && rand.Range(1, 101) <= chance) {
        HeroDmg(AreaID);
        ++extra;
    }

    float lowest = 1;
    const int32_t target = IsHealer(id) ? FindLowestHPRatioHero(lowest) : -1;
    if (target >= 1 && lowest < kHealBelow) {
        engine.Start(HeroHealRoutine(*this, AreaID, target, extra), *nodes.HeroArea[static_cast<size_t>(AreaID)]);
        return;
    }
    ++h.High;
    engine.Start(HeroAtkRoutine(*this, AreaID, extra), *nodes.HeroArea[static_cast<size_t>(AreaID)]);
}

// Returns -1 with the ratio at 1 when no living hero is below full. Ties go to the lower area.
// HeroHealRoutine calls this between heals, so the bar fill must already reflect the previous one.
int32_t War::FindLowestHPRatioHero(float& lowestRatio) const {
    const GameData& d = gameData;
    lowestRatio = 1;
    int32_t found = -1;
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t id = d.HeroSet[static_cast<size_t>(area)];
        const ::tq::Hero& h = Hero[static_cast<size_t>(area)];
        if (id < 1 || id > UI::HeroMax || d.HeroLv[static_cast<size_t>(id)] < 1 || h.HP <= 0) continue;
        // The HP bar's fill, which ShowHP keeps at HP / MHP.
        const float ratio = screen.HeroHPSlider[static_cast<size_t>(area)];
        if (ratio < lowestRatio) {
            lowestRatio = ratio;
            found = area;
        }
    }
    return found;
}

void War::Boss第一次攻击结束时() {
    const GameData& d = gameData;
    for (int32_t area = 1; area <= 8; ++area) {
        const ::tq::Hero& h = Hero[static_cast<size_t>(area)];
        if (d.UrsaMajorLv[14] >= 1 && h.Maho == 0) 获得热血(area, 1);
        if (d.UrsaMajorLv[15] >= 1 && h.Maho == 1) 获得幻影(area);
    }
    // Cleared so that later attacks skip these grants.
    BossFirstATK = false;
}

}  // namespace tq
