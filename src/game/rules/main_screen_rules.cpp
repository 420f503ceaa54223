/*
 * Lets the page tabs and the settings button through while the main screen takes input.
 */
#include "game/rules/main_screen_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::MainMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // The limit follows the size of MainMenu: with five entries, IDs 0 to 4 would pass.
    if (c.ID < 0 || c.ID >= static_cast<int32_t>(g.main.screen.MainMenu.size())) return kOutOfRange;
    if (!g.main.screen.TabVisible(c.ID)) return kNotShown;
    g.main.MainMenuSelect(c.ID);
    return {};
}

Refusal Apply(Game& g, const cmd::ShowSetMenu&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    g.setting.ShowSetMenu();
    return {};
}

}  // namespace tq::rules
