#include "game/rules/prestige_rules.h"

namespace tq::rules {

namespace {

constexpr const char* kResetting = "重置进行中";

// A time-sand button on screen once skill 33 is learned: the skill page's first tab, or the
// summon page's actives menu.
bool TimeSandButtonShown(const Game& g) {
    if (g.main.screen.openPage == 1 && g.skillData.screen.tab == 1 && g.skillData.screen.timeSandButton) return true;
    return g.summon.MenuOnScreen(2) && g.summon.screen.ReStartButton;
}

// The reset screen takes input, and no confirmed reset is under way.
Refusal NeedMenu(const Game& g) {
    if (auto r = Need(g, InputSurface::ReStartMenu); !r.empty()) return r;
    if (g.reStart.ResetRunning()) return kResetting;
    return {};
}

}  // namespace

Refusal Apply(Game& g, const cmd::ShowReStartMenu&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (!TimeSandButtonShown(g)) return kNotShown;
    g.reStart.ShowReStartMenu();
    return {};
}

Refusal Apply(Game& g, const cmd::难度选择时& c) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    if (!g.reStart.screen.NextHardSetGrid) return kNotShown;
    if (c.value < 0 || c.value > 1) return kOutOfRange;
    g.reStart.SetNextHardSet(c.value);
    return {};
}

Refusal Apply(Game& g, const cmd::BossStartLvSet& c) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    if (!g.reStart.screen.BossStartLvGrid) return kNotShown;
    if (c.value < 0 || c.value >= static_cast<int32_t>(g.reStart.BossStartLvOptions.size())) return kOutOfRange;
    g.reStart.SetBossStartLv(c.value);
    return {};
}

Refusal Apply(Game& g, const cmd::DoReStart&) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    g.reStart.DoReStart();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseReStartMenu&) {
    if (auto r = NeedMenu(g); !r.empty()) return r;
    g.reStart.CloseReStartMenu();
    return {};
}

}  // namespace tq::rules
