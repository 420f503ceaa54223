#include "game/rules/system_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::Pause&) {
    g.SetInBackground(Game::Background::Window, true);
    return {};
}

Refusal Apply(Game& g, const cmd::Resume&) {
    // The owner of the game has set its clock to the reading the command carries. A video still
    // covering the game keeps it in the background.
    g.SetInBackground(Game::Background::Window, false);
    return {};
}

Refusal Apply(Game& g, const cmd::Quit&) {
    g.RequestSystemQuit();
    return {};
}

// The owner of the game has set its clock; the game itself has nothing to do.
Refusal Apply(Game&, const cmd::Clock&) { return {}; }

}  // namespace tq::rules
