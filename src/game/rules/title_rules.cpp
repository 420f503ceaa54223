/*
 * Checks the title screen's commands: the surface taking input first, then, for the two start
 * buttons, whether the button is shown. An empty refusal means accepted, and a null live makes the
 * same checks without changing the game.
 */
#include "game/rules/title_rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::NewGame&) {
    if (auto r = Need(g, InputSurface::Title); !r.empty()) return r;
    if (!g.save.screen.newGameButtonVisible) return kNotShown;
    if (live) live->main.NewGame();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ContinueGame&) {
    if (auto r = Need(g, InputSurface::Title); !r.empty()) return r;
    if (!g.save.screen.continueButtonVisible) return kNotShown;
    if (live) live->main.ContinueGame();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseAllowMenu&) {
    if (auto r = Need(g, InputSurface::AllowMenu); !r.empty()) return r;
    if (live) live->save.CloseAllowMenu();
    return {};
}

}  // namespace tq::rules
