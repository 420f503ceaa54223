#include "game/rules/system_rules.h"

namespace tq::rules {

Refusal Apply(Game& g, const cmd::Pause&) {
    g.engine.Pause();
    return {};
}

Refusal Apply(Game& g, const cmd::Resume&) {
    // The owner of the game has set its clock to the reading the command carries.
    g.engine.Resume();
    return {};
}

Refusal Apply(Game& g, const cmd::Quit&) {
    g.RequestSystemQuit();
    return {};
}

// The owner of the game has set its clock; the game itself has nothing to do.
Refusal Apply(Game&, const cmd::Clock&) { return {}; }

}  // namespace tq::rules
