/*
 * Passes the close buttons of the message panels and the popup's related-topic button on to help,
 * each while its own surface is on top.
 */
#include "game/rules/message_surface_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::CloseHelp&) {
    if (auto r = Need(g, InputSurface::Popup); !r.empty()) return r;
    g.help.CloseHelp();
    return {};
}

Refusal Apply(Game& g, const cmd::PressRelationButton&) {
    if (auto r = Need(g, InputSurface::Popup); !r.empty()) return r;
    // The popup being open does not prove that this button is on it.
    if (!g.help.screen.relation.visible) return kNotShown;
    g.help.PressRelationButton();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseTeach&) {
    if (auto r = Need(g, InputSurface::Teach); !r.empty()) return r;
    g.help.CloseTeach();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseHelpList&) {
    if (auto r = Need(g, InputSurface::List); !r.empty()) return r;
    g.help.CloseHelpList();
    return {};
}

}  // namespace tq::rules
