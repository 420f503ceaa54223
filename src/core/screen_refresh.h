#pragma once
#include <cstdint>

namespace tq {

// What a rule changed that a screen of another manager shows. The rule marks it here, without
// knowing the manager; the scene's refresh pass, which runs after every command and at the end of
// every frame, redraws each marked screen once (Main::RefreshScreens).
class ScreenRefresh {
public:
    enum What : uint32_t {
        Display = 1u << 0,      // the main counters and the open page (Main::刷新显示)
        SysMenu = 1u << 1,      // the menu tabs that the progress unlocks (Main::ShowSysMenu)
        HeroList = 1u << 2,     // the hero rows (HeroData::ShowAllHeroList)
        AutoSetMenu = 1u << 3,  // the automation settings (Tactics::ShowAutoSetMenu)
        TacticsPage = 1u << 4,  // the tactics screen's page: the treasure list and the ad page
        SaveWay = 1u << 5,      // the save path of the settings panel (Save::ShowSaveWay)
        PartyShown = 1u << 6,   // which battle areas show a hero (War::ShowPartyPresence)
    };

    void Mark(What what) { marks_ |= what; }
    bool Any() const { return marks_ != 0; }
    // The marks so far, cleared: what the pass is to redraw.
    uint32_t Take() {
        const uint32_t m = marks_;
        marks_ = 0;
        return m;
    }

private:
    uint32_t marks_ = 0;
};

}  // namespace tq
