/*
 * Guards the reset screen, from the button that opens it to the confirmation. Opening is a
 * main-screen command and depends on where a time-sand button is shown; the rest go through
 * NeedMenu, which shuts them all out while a reset runs. Opening and confirming can also be
 * refused by the reset object itself, so their answers are handed back.
 */
#include "game/rules/prestige_rules.h"

namespace tq::rules {

namespace {

// A time-sand button on screen once skill 33 is learned: the skill page's first tab, or the
// summon page's actives menu.
bool TimeSandButtonShown(const Game& g) {
    // The page and tab are tested along with the button's flag, so a flag set on a tab that is not
    // on screen doesn't count.
    if (g.main.screen.openPage == 1 && g.skillData.screen.tab == 1 && g.skillData.screen.timeSandButton) return true;
    return g.summon.MenuOnScreen(2) && g.summon.screen.ReStartButton;
}

// The reset screen takes input, and no confirmed reset is under way.
Refusal NeedMenu(const Game& g) {
    // The surface is checked first, so Busy is reported only when the reset screen is on top.
    if (auto r = Need(g, InputSurface::ReStartMenu); !r.empty()) return r;
    if (g.reStart.ResetRunning()) return {RefusalCode::Busy, "重置进行中"};
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::ShowReStartMenu&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (!TimeSandButtonShown(g)) return kNotShown;
    return live ? live->reStart.ShowReStartMenu() : g.reStart.ShowReStartMenuCheck();
}

Refusal Rule(const Game& g, Game* live, const cmd::难度选择时& c) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    if (!g.reStart.screen.NextHardSetGrid) return kNotShown;
    // Two choices, 0 and 1.
    if (c.value < 0 || c.value > 1) return kOutOfRange;
    if (live) live->reStart.SetNextHardSet(c.value);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::BossStartLvSet& c) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    if (!g.reStart.screen.BossStartLvGrid) return kNotShown;
    // The value is an index into BossStartLvOptions, not a level: with five options, 0 to 4 pass.
    // An empty list refuses every value.
    if (c.value < 0 || c.value >= static_cast<int32_t>(g.reStart.BossStartLvOptions.size())) return kOutOfRange;
    if (live) live->reStart.SetBossStartLv(c.value);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::DoReStart&) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    return live ? live->reStart.DoReStart() : g.reStart.DoReStartCheck();
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseReStartMenu&) {
    // Closing is refused too while a reset runs.
    if (auto r = NeedMenu(g); !r.empty()) return r;
    if (live) live->reStart.CloseReStartMenu();
    return {};
}

}  // namespace tq::rules
