/*
 * Guards the title screen's start buttons and the allow menu's close button. The flags for the
 * buttons are kept in save, while main starts the game.
 */
#include "game/rules/title_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::NewGame&) {
    if (auto r = Need(g, InputSurface::Title); !r.empty()) return r;
    if (!g.save.screen.newGameButtonVisible) return kNotShown;
    g.main.NewGame();
    return {};
}

Refusal Apply(Game& g, const cmd::ContinueGame&) {
    if (auto r = Need(g, InputSurface::Title); !r.empty()) return r;
    if (!g.save.screen.continueButtonVisible) return kNotShown;
    g.main.ContinueGame();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseAllowMenu&) {
    // While the allow menu is on top, both start commands are refused.
    if (auto r = Need(g, InputSurface::AllowMenu); !r.empty()) return r;
    g.save.CloseAllowMenu();
    return {};
}

}  // namespace tq::rules
