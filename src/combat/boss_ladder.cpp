#include <string>

#include "combat/boss_table.h"
#include "combat/boss_tutorials.h"
#include "combat/war.h"
#include "core/help.h"
#include "core/screen_refresh.h"

namespace tq {
namespace {

constexpr int64_t kNormalLadderEnd = 500;  // the last Normal level
constexpr int64_t kFirstRunEnd = 20;       // the first run has no boss from here on
// Taps beyond the first thousand carry over to the next boss once they reach this many.
constexpr int32_t kClickCarryFrom = 1500;
constexpr int32_t kClickCarryCut = 1000;

float BarFill(double hp, double max) {
    if (!(max > 0)) return 0;
    const double r = hp / max;
    if (!(r > 0)) return 0;
    return r < 1 ? static_cast<float>(r) : 1.0f;
}

}  // namespace

void War::NewBoss() {
    GameData& d = gameData;
    // The drops of the boss just beaten, still at its own level.
    BossDrop(0);
    ++bossSerial;
    d.BossLv += 1;
    if (d.Hard == 0) {
        if (d.BossLv > d.BossMaxLv) d.BossMaxLv = d.BossLv;
        if (LadderEnded()) {
            ShowLadderEnd();
            return;
        }
        screen.通关文字 = false;
    } else if (d.BossLv > d.BossMaxLvHard) {
        // Hard has no end: the placeholder takes over past the last level.
        d.BossMaxLvHard = d.BossLv;
    }
    ShowBossLv();
    d.DieTimes = 0;
    const BossTuple t = BossAbilities(d.BossLv, d.Hard, d.Round);
    SetBossStats(t);
    d.BossHP = t.MHP;
    Boss.UseTurn = 0;
    d.BossBurn = 0;
    d.BossIce = 0;
    screen.灼伤图标.visible = false;
    screen.冻伤图标.visible = false;
    BossFirstATK = true;
    screen.boss.visible = true;
    ShowHP(0);
    BossTurn = 0;
    d.ClickTimes = d.ClickTimes >= kClickCarryFrom ? d.ClickTimes - kClickCarryCut : 0;
    BossTutorials();
    screenRefresh.Mark(ScreenRefresh::SysMenu);  // a tutorial may have raised GameStage
}

void War::刷新Boss能力() {
    GameData& d = gameData;
    ++bossSerial;  // a load or a reset: a death shake still running belongs to another boss
    if (d.BossHP <= 0) {
        // A saved game whose Normal ladder had already ended keeps its end: the last boss's
        // drops were paid when it fell, so they are not paid again on every load.
        if (LadderEnded()) {
            ShowLadderEnd();
            return;
        }
        // The game was left while a boss was dying: its drops are paid now.
        NewBoss();
        return;
    }
    ShowBossLv();
    const BossTuple t = BossAbilities(d.BossLv, d.Hard, d.Round);
    SetBossStats(t);
    if (d.BossHP > t.MHP) d.BossHP = t.MHP;
    // A run that starts again after the ladder's end brings the boss back into view.
    screen.boss.visible = true;
    if (d.BossBurn > 0) screen.灼伤图标 = {true, std::to_string(d.BossBurn)};
    if (d.BossIce > 0) screen.冻伤图标 = {true, std::to_string(d.BossIce)};
    ShowHP(0);
}

void War::ShowHP(int32_t Target) {
    if (Target == 0) {
        const GameData& d = gameData;
        screen.boss.BossHPTxt = help.ShowNum(d.BossHP) + " / " + help.ShowNum(Boss.MHP);
        screen.boss.BossHPSlider = BarFill(d.BossHP, Boss.MHP);
        return;
    }
    if (Target < 1 || Target > 8) return;
    const ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    screen.HeroHPSlider[static_cast<size_t>(Target)] = BarFill(h.HP, h.MHP);
}

void War::ShowAllHP() {
    for (int32_t target = 0; target <= 8; ++target) ShowHP(target);
}

void War::ShowBossLv() {
    const GameData& d = gameData;
    screen.boss.BossLvTxt = (d.Hard == 1 ? "Hard Lv " : "Lv ") + std::to_string(d.BossLv);
}

void War::SetBossStats(const BossTuple& t) {
    Boss.Lv = gameData.BossLv;
    Boss.IMG = t.IMG;
    Boss.ATK = t.ATK;
    Boss.MHP = t.MHP;
    Boss.DEF = t.DEF;
    Boss.CriticalDEF = t.CriticalDEF;
    Boss.CriticalDMGDown = t.CriticalDMGDown;
    Boss.Range = t.Range;
    Boss.Speed = t.Speed;
    Boss.Death = t.Death;
    Boss.Fear = t.Fear;
    Boss.Hit = t.Hit;
    Boss.AtkMode = t.AtkMode;
    screen.boss.IMG = t.IMG;
}

bool War::LadderEnded() const {
    const GameData& d = gameData;
    return d.Hard == 0 &&
           (d.BossLv > kNormalLadderEnd || (d.BossLv >= kFirstRunEnd && d.Round == 1));
}

void War::ShowLadderEnd() {
    screen.boss.visible = false;
    screen.通关文字 = true;
}

void War::BossTutorials() {
    GameData& d = gameData;
    const auto teach = [&](const BossTutorialStep& step) {
        help.SwitchHelp(std::string(step.topic));
        d.GameStage = step.after;
    };
    if (d.Hard == 1) {
        if (d.BossLv % 100 == 0) 冻结波动();
        for (const BossTutorialStep& step : kBossHardSteps)
            if (d.GameStage <= step.stage && d.BossLv == step.level) teach(step);
        return;
    }
    if (d.Hard != 0) return;
    if (d.GameStage >= 0 && d.GameStage <= kBossChainedStagesEnd) {
        // The early steps hand on to the next one until one matches the level.
        for (size_t i = static_cast<size_t>(d.GameStage); i <= kBossChainedStagesEnd; ++i) {
            if (d.BossLv == kBossStageSteps[i].level) {
                teach(kBossStageSteps[i]);
                break;
            }
        }
    } else if (d.GameStage > kBossChainedStagesEnd &&
               d.GameStage < static_cast<int32_t>(kBossStageSteps.size())) {
        const BossTutorialStep& step = kBossStageSteps[static_cast<size_t>(d.GameStage)];
        if (d.BossLv == step.level) teach(step);
    }
    for (const BossTutorialStep& step : kBossLateSteps)
        if (d.GameStage <= step.stage && d.BossLv == step.level) teach(step);
    // The freeze wave levels, whatever the stage.
    if (d.BossLv == 400 || d.BossLv == 500) 冻结波动();
}

}  // namespace tq
