/*
 * Guards the closing buttons of the popup, the tutorial panel and the level list, each tied to its
 * own input surface. A covered panel thus can't be closed from underneath, and accepted commands
 * all go to the help object.
 */
#include "game/rules/message_surface_rules.h"

namespace tq::rules {

Refusal Rule(const Game& g, Game* live, const cmd::CloseHelp&) {
    if (auto r = Need(g, InputSurface::Popup); !r.empty()) return r;
    if (live) live->help.CloseHelp();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::PressRelationButton&) {
    if (auto r = Need(g, InputSurface::Popup); !r.empty()) return r;
    // The popup can be on top without this button.
    if (!g.help.screen.relation.visible) return kNotShown;
    if (live) live->help.PressRelationButton();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseTeach&) {
    if (auto r = Need(g, InputSurface::Teach); !r.empty()) return r;
    if (live) live->help.CloseTeach();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseHelpList&) {
    if (auto r = Need(g, InputSurface::List); !r.empty()) return r;
    if (live) live->help.CloseHelpList();
    return {};
}

}  // namespace tq::rules
