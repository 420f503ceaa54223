/*
 * Forwards the settings panel's commands to setting while that panel takes input. The on/off
 * values need no further check, but the drop-down index and the help name could point to something
 * the panel does not offer.
 */
#include "game/rules/settings_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::CloseSetMenu&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    g.setting.CloseSetMenu();
    return {};
}

Refusal Apply(Game& g, const cmd::Set1& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    g.setting.Set1(c.on);
    return {};
}

Refusal Apply(Game& g, const cmd::Set2& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (c.index < 0 || c.index > 2) return kOutOfRange;  // the drop-down's three entries
    g.setting.Set2(c.index);
    return {};
}

Refusal Apply(Game& g, const cmd::Set3& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    g.setting.Set3(c.on);
    return {};
}

Refusal Apply(Game& g, const cmd::OnCloseGame&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    // Refused unless the settings panel is on top, whereas cmd::Quit is taken at any time.
    g.setting.OnCloseGame();
    return {};
}

Refusal Apply(Game& g, const cmd::SwitchHelpName& c) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    // The name comes from the command, so the panel is asked whether it shows that button before
    // the name is used.
    if (!g.setting.TeachButtonShown(c.name)) return kNotShown;
    g.setting.SwitchHelpName(c.name);
    return {};
}

}  // namespace tq::rules
