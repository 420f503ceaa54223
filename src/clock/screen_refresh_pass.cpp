// The refresh pass: the screens that the rules below the clock marked as changed, each redrawn
// once, after the command or at the end of the frame that marked them.
#include "clock/main.h"
#include "combat/war.h"
#include "online/ad_buff.h"
#include "party/hero_data.h"
#include "persistence/save.h"
#include "treasure/treasure.h"
#include "upgrades/tactics.h"

namespace tq {

void Main::RefreshScreens() {
    if (!screenRefresh.Any()) return;
    const uint32_t marks = screenRefresh.Take();
    const auto marked = [marks](ScreenRefresh::What what) { return (marks & what) != 0; };
    // The tab and page states first: the redraw of the open page reads them.
    if (marked(ScreenRefresh::SysMenu)) ShowSysMenu();
    if (marked(ScreenRefresh::TacticsPage)) {
        // One page of the tactics screen at a time: the owned treasures on page 5, the ads on 6.
        const int page = ui.useTactics->tactics.page;
        if (page == 5) ui.useTreasure->OpenTreasureList();
        else ui.useTreasure->HideTreasureList();
        ui.useADbuff->ShowADPage(page == 6);
    }
    if (marked(ScreenRefresh::Display)) 刷新显示();
    if (marked(ScreenRefresh::HeroList)) ui.useHeroData->ShowAllHeroList();
    if (marked(ScreenRefresh::AutoSetMenu)) ui.useTactics->ShowAutoSetMenu();
    if (marked(ScreenRefresh::SaveWay)) ui.useSave->ShowSaveWay();
    if (marked(ScreenRefresh::PartyShown)) ui.useWar->ShowPartyPresence();
}

}  // namespace tq
