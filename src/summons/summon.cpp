// The summon page: its three menus and what the clock's display refresh redraws of it.
#include "summons/summon.h"

#include "core/main_screen.h"

namespace tq {

namespace {
constexpr int kSummonMainPage = 4;
}  // namespace

void Summon::Start() { BuildAllBlueMagicList(); }

void Summon::MenuSelect(int32_t ID) {
    if (ID < 1 || ID > 3) return;
    screen.menu = ID;
    ShowOpenMenu();
}

void Summon::ShowOpenMenu() {
    ShowAether();
    switch (screen.menu) {
        case 1: ShowAllSummonList(); break;
        case 2: ShowAllSummonActive(); break;
        case 3: ShowAllBlueMagicList(); break;
        default: break;
    }
}

bool Summon::MenuOnScreen(int32_t menu) const {
    const MainScreen& main = mainScreen;
    if (main.openPage != kSummonMainPage || screen.menu != menu) return false;
    return menu != 3 || main.sysMenu.Menu4_3;
}

}  // namespace tq
