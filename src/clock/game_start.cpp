#include "clock/main.h"
#include "core/help.h"
#include "persistence/save.h"
#include "platform/platform.h"

namespace tq {

void Main::NewGame() {
    GameData& d = *ui.gameData;
    screen.开始界面Visible = false;
    d.HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    d.HeroLv[1] = d.HeroLv[2] = d.HeroLv[3] = 1;
    d.BossLv = 1;
    d.BossHP = 300;
    // The boss refresh, the refresh of all heroes and the full heal join here with the boss
    // ladder, the hero statistics and the battle.
    已初始化 = true;
    d.DateYMD = {ui.platform->clock.UtcTicks(), true};
    ui.help->GetTeach(
        "左侧为敌人，右侧为我方单位，随时间经过，我方单位会自动向敌人攻击\n"
        "点击上屏也可以造成少量伤害（长按可以连续点击）\n"
        "只要造成伤害就能获得Exp，在下屏，消耗Exp可以提升我方角色的等级");
    d.GameStage = 0;
}

void Main::ContinueGame() {
    Save& save = *ui.useSave;
    if (!save.LoadGame()) {
        // Nothing could be loaded: the damaged files were set aside and the player starts anew.
        NewGame();
        return;
    }
    if (save.SaveChange) {
        save.SaveChange = false;  // a migrated save reloads the scene
        return;
    }
    StartLoadedGame();
}

void Main::StartLoadedGame() {
    screen.开始界面Visible = false;
    ShowSysMenu();
    刷新显示();
    已初始化 = true;
}

}  // namespace tq
