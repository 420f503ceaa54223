/*
 * Lets the page tabs and the settings button work only while the main screen takes input.
 */
#include "game/rules/main_screen_rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::MainMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Tabs are numbered from 0, so the last valid ID is MainMenu.size() - 1.
    if (c.ID < 0 || c.ID >= static_cast<int32_t>(g.main.screen.MainMenu.size())) return kOutOfRange;
    if (!g.main.screen.TabVisible(c.ID)) return kNotShown;
    if (live) live->main.MainMenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowSetMenu&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (live) live->setting.ShowSetMenu();
    return {};
}

}  // namespace tq::rules
