/*
 * Maps the game record's stage, treasure and level thresholds to the screen's menu flags; a repeat
 * call raises newly earned ones and recomputes Menu1_0, which can turn off again.
 */
#include "clock/main.h"

namespace tq {

void Main::ShowSysMenu() {
    const GameData& d = *ui.gameData;
    auto& m = screen.sysMenu;
    if (d.GameStage > 4) m.Menu5 = true;
    if (d.GameStage > 5) m.Menu3 = true;
    if (d.GameStage > 6) m.Menu2_3 = true;
    if (d.TreasureAll[0] > 0) m.Menu2_4 = true;
    m.Menu1_0 = d.GameStage >= 10 && d.HeroLv[8] > 0;
    if (d.GameStage > 11) m.Menu4 = true;
    if (d.YabouLv[0] > 8) m.teamButtons = true;
    if (d.GameStage >= 20) m.Menu5_3 = true;
    if (d.YabouLv[0] > 37) m.Menu4_3 = true;
}

}  // namespace tq
