#pragma once
#include <nlohmann/json.hpp>

namespace tq {

class Game;

// Every manager's screen state and the battle area's nodes as one JSON object: what the front
// end would draw, for the runner's --screen dump and the whole-run tests.
nlohmann::ordered_json DumpScreens(const Game& game);

}  // namespace tq
