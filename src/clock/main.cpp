#include "clock/main.h"

#include <algorithm>
#include <string>

#include "combat/war.h"
#include "core/date_time.h"
#include "core/help.h"
#include "core/rounding.h"
#include "core/saturating.h"
#include "online/ad_buff.h"
#include "party/hero_data.h"
#include "persistence/save.h"
#include "platform/platform.h"
#include "summons/summon.h"
#include "upgrades/skill_data.h"
#include "upgrades/tactics.h"

namespace tq {

void Main::Update(double dt) {
    if (screen.开始界面Visible) return;
    TimeCheck1 += static_cast<float>(dt);
    TimeCheck2 += static_cast<float>(dt);
    ClickCheck += static_cast<float>(dt);

    GameData& d = *ui.gameData;
    // Read once: the tick may end the buff, and this frame still counts as buffed.
    const int32_t adBuff = d.ADBuff;
    if (TimeCheck1 >= 1) {
        TimeCheck1 = 0;  // a stalled frame does not catch up
        SaturatingIncrement(d.PlayTime);
        SaturatingIncrement(d.RoundRealTime);
        SaturatingIncrement(运行时长);
        TimeCheckLeave();
        AutoSave();
        SpeedUpCheck();
    }
    if (TimeCheck2 >= (adBuff > 0 ? 0.5f : 1.0f)) {
        TimeCheck2 = 0;
        TimeShiKe();
    }
}

void Main::TimeCheckLeave() {
    now = ui.platform->clock.LocalTicks() / kTicksPerSecond;
    GameData& d = *ui.gameData;
    if (now > d.LeaveTime) d.LeaveTime = now;
}

void Main::AutoSave() {
    const GameData& d = *ui.gameData;
    if (d.BossLv <= 2 && d.GameStage <= 4) return;  // the opening of a new game
    if (++AutoSaveCount > 4) {
        if (ui.useSave) ui.useSave->AutoSaveGame();
        AutoSaveCount = 0;
    }
}

void Main::SpeedUpCheck() {
    // The window is timed with the UTC clock: a daylight-saving jump of the local clock must not
    // look like a sped-up game.
    const int64_t utcNow = ui.platform->clock.UtcTicks() / kTicksPerSecond;
    const int32_t c = SpeedCheck++;
    if (c == 0) {
        Time1 = utcNow;
    } else if (c + 1 >= 30) {
        Time2 = utcNow;
        if (utcNow - Time1 < c - 9) {
            ui.help->GetHelp("系统时间错误");
            ui.gameData->Exp = 0;
        }
        SpeedCheck = 0;
    }
}

void Main::TimeShiKe() {
    GameData& d = *ui.gameData;
    Grow();
    if (d.ADBuff > 0) --d.ADBuff;
    SaturatingIncrement(d.RoundTime);
    ui.useWar->OneTurn();
    for (int k : {0, 5})
        if (d.ActiveSkillCD[k] > 0) --d.ActiveSkillCD[k];
    CountDownActiveSkills();
    CountDownSummonActives();
    刷新显示();
}

namespace {
// One tick of a running active: count it down and show what is left, or hide its icon.
void CountDown(int32_t& remaining, CounterIcon& icon) {
    if (remaining > 0) {
        --remaining;
        icon.visible = true;
        icon.text = std::to_string(remaining);
    } else {
        icon.visible = false;
    }
}
}  // namespace

void Main::CountDownActiveSkills() {
    GameData& d = *ui.gameData;
    War& war = *ui.useWar;
    for (int k = 1; k <= 4; ++k) {
        CountDown(war.ActiveSkill[k], war.ActiveSkillIcon[k]);
        if (d.ActiveSkillCD[k] > 0) --d.ActiveSkillCD[k];
    }
}

void Main::CountDownSummonActives() {
    War& war = *ui.useWar;
    for (int k = 2; k <= 14; ++k) {
        CountDown(war.ActiveSummonSk[k], war.ActiveSkillIcon[k + 3]);
        // With star weapon 13, switched-on summon actives fire by themselves.
        if (ui.gameData->UrsaMajorLv[13] > 0) ui.useSummon->SummonAutoUse(k);
    }
}

void Main::Grow() {
    GameData& d = *ui.gameData;
    ui.useHeroData->HeroLvUpAutoAll();
    if (d.YabouLv[10] > 0) ui.useSkillData->SkillLvUpAutoAll();
    Summon& summon = *ui.useSummon;
    if (d.YabouLv[10] > 12) summon.BlueMagicLvUpAutoAll();
    if (summon.AetherGrow > 0) {
        d.Aether = RoundHalfEven(d.Aether + summon.AetherGrow, 2);
        d.Aether = 上限(d.Aether, summon.AetherMax);
    }
    if (LeaderGrow > 0) d.Leader = 上限(d.Leader + LeaderGrow, LeaderMax);
}

void Main::刷新显示() {
    const GameData& d = *ui.gameData;
    screen.ExpTxt = "EXP " + ui.help->ShowNum(d.Exp);
    screen.ADBuffTxt = d.ADBuff > 0 ? "外部资本 " + std::to_string(d.ADBuff) : "";
    for (int type : {0, 2}) {
        auto& box = screen.boxes[type];
        const int32_t have = d.TreasureHave[type];
        box.visible = have > 0;
        box.count = "x" + std::to_string(have);
    }
    // Only the open page's list is redrawn.
    switch (screen.openPage) {
        case 0:
            if (ui.useHeroData->HeroListOpen()) ui.useHeroData->ShowAllHeroList();
            break;
        case 1: ui.useSkillData->ShowAllSkillList(); break;
        case 2:
            if (ui.useADbuff && ui.useADbuff->screen.adPageOpen) ui.useADbuff->ShowADAllTimes();
            else ui.useTactics->ShowTacticsPage();
            break;
        case 3: ui.useTactics->ShowAllArtifactsList(); break;
        // The Aether bar and the summon page's open menu.
        case 4: ui.useSummon->ShowOpenMenu(); break;
        case 5: ui.useTactics->ShowVisibleTreeList(); break;
        default: break;
    }
    // The hero-skill panel over the job panel follows what is held while it is open.
    if (ui.useHeroData->skillScreen.visible) ui.useHeroData->ShowAllHeroSkillList();
}

void Main::MainMenuSelect(int ID) {
    if (ID < 0 || ID > 5) return;
    screen.MainMenu.fill(false);
    screen.MainMenu[ID] = true;
    screen.openPage = ID;
    刷新显示();
}

}  // namespace tq
