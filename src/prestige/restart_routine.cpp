// The time-sand reset itself: the transition, then the new run written over the old one.
#include <string>

#include "combat/war.h"
#include "core/main_counters.h"
#include "core/screen_refresh.h"
#include "engine/engine.h"
#include "party/hero_data.h"
#include "platform/platform.h"
#include "prestige/hard_preset.h"
#include "prestige/restart.h"
#include "stats/main_stats.h"
#include "summons/summon.h"
#include "treasure/treasure.h"
#include "upgrades/skill_data.h"

namespace tq {

namespace {

// The transition; a capture that fails leaves the reset to go on without it.
engine::Routine TryPlayTimeWarp(ReStart& r) {
    const platform::CaptureResult capture = co_await r.CaptureCurrentRenderTargetTexture();
    if (!capture.ok) {
        r.platform.log.Warning("PlayTimeWarp failed, restart continues: " + capture.error);
        co_return;
    }
    r.PlayTimeWarp(capture.picture);
}

void SetSkillLevel(GameData& d, int32_t id, int32_t level) {
    if (id < 100)
        d.SkillLv0[static_cast<size_t>(id)] = level;
    else if (id < 200)
        d.SkillLv1[static_cast<size_t>(id - 100)] = level;
}

// A death shake of the run that ends brings no next boss and pays no drop, and projectiles
// still flying at the old boss are taken off the field. With `endMotion` the boss's shakes end
// where they would (the new run's boss stands in its place).
void EndTheOldBoss(War& war, bool endMotion) {
    ++war.bossSerial;
    if (endMotion) war.engine.Tweens().KillTarget(*war.nodes.Boss, true);
    for (engine::Node* n : war.nodes.WarArea->Children())
        if (n->name == "Bullet") n->Destroy();
}

// The numbers and words still rising over the boss and the heroes belong to the run that ended;
// they go with it rather than float over the first frames of the next one.
void ClearOldTexts(War& war) {
    const auto clear = [](engine::Node& parent) {
        for (engine::Node* n : parent.Children())
            if (n->name == "DamageTxt") n->Destroy();
    };
    clear(*war.nodes.Boss);
    for (size_t area = 1; area <= 8; ++area) clear(*war.nodes.HeroObject[area]);
}

}  // namespace

// Owned by the effect canvas: it touches the canvas and the battle after its waits.
engine::Routine ReStartRoutine(ReStart& r) {
    War& war = r.war;
    // From the confirm on, the old boss's death brings nothing (the capture still shows it).
    EndTheOldBoss(war, false);
    // 1. The caption must not be in the picture: the capture is of a frame drawn after this.
    war.screen.通关文字 = false;
    co_await engine::EndOfFrame();
    // 2.
    co_await TryPlayTimeWarp(r);
    r.ApplyReset();
}

void ReStart::ApplyReset() {
    GameData& d = gameData;
    MainStats& main = mainStats;
    HeroData& heroes = heroData;
    SkillData& skills = skillData;
    EndTheOldBoss(war, true);
    ClearOldTexts(war);

    // 3. The gain, before anything changes.
    const int64_t gain = YabouGetVal();
    // 4.
    d.BossLv = 1;
    d.Exp = 0;
    d.BossHP = 300;
    d.Round += 1;
    d.ClickTimes = 0;
    d.Aether = 0;
    d.Formation = 0;
    d.DieTimes = 0;
    d.RoundTime = 0;
    d.RoundRealTime = 0;
    d.HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    d.TreasureList = {};
    d.TreasureRound = 0;
    d.Yabou += static_cast<double>(gain);
    // 5. The time-sand buttons of the skill and summon pages come back with skill 33, the summon
    // page's sixth active icon with skill 148.
    skills.screen.timeSandButton = false;
    summon.HideResetButtons();
    // 6.
    war.PlayerTurn = 0;
    war.BossTurn = 0;
    war.Boss.UseTurn = 0;
    // 7. (BossIce is left as it is.)
    d.Seed = GenerateSeed(platform, engine);
    d.BossBurn = 0;
    war.screen.灼伤图标.visible = false;
    // 8.
    for (size_t area = 1; area <= 8; ++area) {
        war.nodes.HeroObject[area]->rotation = 0;
        war.nodes.HeroArea[area]->position = UI::formationPosUP[0][area];
    }
    // 9.
    for (size_t id = 1; id <= static_cast<size_t>(UI::HeroMax); ++id) {
        heroes.listScreen.rows[id].visible = false;
        d.HeroLv[id] = 0;
    }
    const int64_t b = d.YabouLv[18] >= 1 ? d.YabouLv[18] + 1 : 1;
    d.HeroLv[1] = d.HeroLv[2] = d.HeroLv[3] = b;
    // 10.
    for (size_t k = 0; k <= 4; ++k) d.TreasureHave[k] = 0;
    for (TreasureListEntry& e : treasure.list.entries) e.visible = false;
    // 8. and 11. The battle shows the heroes of the new party (those of 全角色初始化 too).
    screenRefresh.Mark(ScreenRefresh::PartyShown);
    // 12.
    for (size_t i = 0; i < 100; ++i) d.SkillLv0[i] = d.SkillLv1[i] = d.SkillLv2[i] = 0;
    for (size_t i = 0; i < 50; ++i) d.BlueMagicLv[i] = 0;
    for (SkillScreen::Row& row : skills.screen.rows) row.offered = false;
    // 13.
    main.能力初始化(1, 1);
    main.能力初始化(5, 2);
    main.能力初始化(7, 3);
    // 14.
    for (size_t k = 1; k <= 4; ++k) war.ActiveSkill[k] = 0;
    for (size_t k = 2; k < war.ActiveSummonSk.size(); ++k) war.ActiveSummonSk[k] = 0;
    // 15. The start level.
    const int32_t v = screen.BossStartLvValue;
    const int32_t hard = screen.NextHardSet;
    if (v <= 0) {
        d.BossStartLv = 1;
    } else if (hard == 1) {
        d.BossLv = d.BossStartLv = v <= 3 ? 50 * v + 1 : 1;
    } else if (hard == 0) {
        d.BossLv = d.BossStartLv = v <= 4 ? 50 * v + 1 : 1;
        for (size_t id = 4; id <= 8; ++id) d.HeroLv[id] = b;
        全角色初始化();
    } else {
        d.BossStartLv = 1;
    }
    // 16. The difficulty.
    if (hard == 1) {
        d.Hard = 1;
        for (size_t id = 4; id <= 24; ++id) d.HeroLv[id] = b;
        全角色初始化();
        Hard难度初始化();
    } else if (hard == 0) {
        d.Hard = 0;
    }
    // 17. The boxes of the levels skipped.
    if (d.BossStartLv >= 50) {
        int32_t n = static_cast<int32_t>(d.BossStartLv - 1);
        if (n >= 100 && d.YabouLv[21] >= 2) {
            d.TreasureHave[2] += 1;
            n = static_cast<int32_t>(d.BossStartLv - 2);
        }
        treasure.ReStartOpenAllTreasure(n);
    }
    // 18.
    main.刷新角色能力All();
    war.全回复();
    war.刷新Boss能力();
    d.BossHP = war.Boss.MHP;
    war.ShowHP(0);
    // 19.
    war.ClearDamageHistory();
    for (size_t k = 0; k <= 2; ++k) d.DamageRecordData[k] = 0;
    // 20.
    mainCounters.重置含人量();
    // 21.
    heroes.MenuSelect(0);
    screen.ReStartMenu = false;
    screen.resetting = false;
    // The counters and the menus of the new run at the end of this frame, not at the next tick.
    screenRefresh.Mark(ScreenRefresh::SysMenu);
    screenRefresh.Mark(ScreenRefresh::Display);
}

void ReStart::全角色初始化() {
    GameData& d = gameData;
    MainStats& main = mainStats;
    for (const size_t id : {18, 24, 33, 39, 46, 50}) d.SkillLv0[id] = 1;
    main.能力初始化(4, 4);
    main.能力初始化(6, 5);
    main.能力初始化(2, 6);
    main.能力初始化(8, 7);
    main.能力初始化(3, 8);
    screenRefresh.Mark(ScreenRefresh::PartyShown);  // the areas 2, 3, 4, 6 and 8
}

void ReStart::Hard难度初始化() {
    GameData& d = gameData;
    for (const HardPresetGroup& group : kHardPreset)
        for (const int16_t id : group.skills) SetSkillLevel(d, id, group.level);
    if (d.AutoTeam[0] >= 0) heroData.DoFormationSetAuto(d.AutoTeam[0]);
}

}  // namespace tq
