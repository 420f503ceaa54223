#include <algorithm>

#include "clock/main.h"
#include "combat/war.h"
#include "core/help.h"
#include "online/ad_buff.h"
#include "party/hero_data.h"
#include "persistence/save.h"
#include "platform/platform.h"
#include "side/setting.h"
#include "treasure/treasure.h"

namespace tq {

namespace {
// The opening tutorial; the settings' tutorial list shows it again as "基本操作".
constexpr const char* kOpeningTutorial =
    "左侧为敌人，右侧为我方单位，随时间经过，我方单位会自动向敌人攻击\n"
    "点击上屏也可以造成少量伤害（长按可以连续点击）\n"
    "只要造成伤害就能获得Exp，在下屏，消耗Exp可以提升我方角色的等级";
}  // namespace

void Main::RegisterHelpTopics() {
    ui.help->RegisterTopic("基本操作help", [this] { ui.help->GetTeach(kOpeningTutorial); });
}

void Main::NewGame() {
    GameData& d = *ui.gameData;
    screen.开始界面Visible = false;
    d.HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    d.HeroLv[1] = d.HeroLv[2] = d.HeroLv[3] = 1;
    d.BossLv = 1;
    d.BossHP = 300;
    ui.useWar->刷新Boss能力();
    刷新角色能力All();
    ui.useWar->全回复();
    ui.useWar->PlaceParty();
    已初始化 = true;
    d.DateYMD = {ui.platform->clock.UtcTicks(), true};
    ui.help->GetTeach(kOpeningTutorial);
    d.GameStage = 0;
    ui.useHeroData->ShowAllHeroList();  // the hero page is the one open
}

void Main::ContinueGame() {
    Save& save = *ui.useSave;
    if (!save.LoadGame()) {
        // Nothing could be loaded: the damaged files were set aside and the player starts anew,
        // rather than playing on the starting record and overwriting them at the next save.
        NewGame();
        return;
    }
    if (save.SaveChange) {
        // A migrated save reloads the scene, which starts again at its title screen.
        save.SaveChange = false;
        ui.RequestReload();
        return;
    }
    StartLoadedGame();
}

void Main::StartLoadedGame() {
    GameData& d = *ui.gameData;
    ui.useTreasure->OnGameLoaded();
    处理旧问题();
    screen.开始界面Visible = false;
    DateCheck();
    if (d.ADAllow && ui.useADbuff) ui.useADbuff->ShowADStart();
    ui.useWar->刷新Boss能力();
    // Twice: the second pass sees the presence flags that the first one set.
    刷新角色能力All();
    刷新角色能力All();
    ShowSysMenu();
    ui.useSetting->ScreenSleep();
    ui.useWar->PlaceParty();
    ui.useWar->全回复();
    计算离线();
    screen.ExpTxt = "EXP " + ui.help->ShowNum(d.Exp);
    已初始化 = true;
    ui.useHeroData->ShowAllHeroList();  // the hero page is the one open
}

void Main::处理旧问题() {
    GameData& d = *ui.gameData;
    auto capAt = [&](int64_t limit, bool atOrAbove) {
        for (int64_t* lv : {&d.BossMaxLv, &d.BossLv})
            if (atOrAbove ? *lv >= limit + 1 : *lv > limit) *lv = limit;
    };
    if (d.GameStage < 16)
        capAt(149, true);  // 150 or more become 149
    else if (d.GameStage == 16)
        capAt(250, false);
    else if (d.GameStage == 17)
        capAt(300, false);

    if (d.Round > 1 && d.YabouLv[0] == 0 && d.Yabou == 0) d.Yabou = 15;

    if (d.GameStage < 32) {
        // Each test reads the levels as they were before this step.
        const Int32Array before = d.SummonLv;
        const std::pair<int, int> prerequisites[] = {{23, 19}, {24, 23}, {25, 24}, {26, 25}};
        for (const auto& [summon, needs] : prerequisites)
            if (before[summon] > 0 && before[needs] == 0) d.SummonLv[needs] = 1;
    }
}

void Main::DateCheck() {
    GameData& d = *ui.gameData;
    constexpr int64_t kGameDayOffset = 8 * 3600 * kTicksPerSecond;  // the game day runs on UTC+8
    const int64_t nowUtc = ui.platform->clock.UtcTicks();
    const int64_t today = (nowUtc + kGameDayOffset) / kTicksPerDay;
    const int64_t last = (d.DateYMD.ticks + kGameDayOffset) / kTicksPerDay;
    if (d.DateYMD.IsEmpty() || last < today) {
        d.DateYMD = {nowUtc, true};
        d.ADTimes = 0;
    }
}

}  // namespace tq
