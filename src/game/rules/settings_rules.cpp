/*
 * Guards the settings panel's controls, all of which need that panel to be the surface taking
 * input. The switches pass their value on unchecked because a bool has no bad value, while the
 * drop-down's index and the tutorial's name are checked first. Accepted commands all go to the
 * setting object.
 */
#include "game/rules/settings_rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::CloseSetMenu&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (live) live->setting.CloseSetMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Set1& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (live) live->setting.Set1(c.on);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Set2& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    // Indexes 0, 1 and 2 pass; -1 and 3 are refused.
    if (c.index < 0 || c.index > 2) return kOutOfRange;  // the drop-down's three entries
    if (live) live->setting.Set2(c.index);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Set3& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (live) live->setting.Set3(c.on);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::OnCloseGame&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (live) live->setting.OnCloseGame();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SwitchHelpName& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    // The name comes with the command, so the panel is asked whether it shows a button for it; a
    // name without one is refused before SwitchHelpName sees it.
    if (!g.setting.TeachButtonShown(c.name)) return kNotShown;
    if (live) live->setting.SwitchHelpName(c.name);
    return {};
}

}  // namespace tq::rules
