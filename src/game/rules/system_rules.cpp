#include "game/rules/system_rules.h"

namespace tq::rules {

Refusal Rule(const Game&, Game* live, const cmd::Pause&) {
    if (live) live->SetInBackground(Game::Background::Window, true);
    return {};
}

Refusal Rule(const Game&, Game* live, const cmd::Resume&) {
    // The owner of the game has set its clock to the reading the command carries. A video still
    // covering the game keeps it in the background.
    if (live) live->SetInBackground(Game::Background::Window, false);
    return {};
}

Refusal Rule(const Game&, Game* live, const cmd::Quit&) {
    if (live) live->RequestSystemQuit();
    return {};
}

// The owner of the game has set its clock; the game itself has nothing to do.
Refusal Rule(const Game&, Game*, const cmd::Clock&) { return {}; }

}  // namespace tq::rules
