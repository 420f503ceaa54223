#pragma once
#include <nlohmann/json.hpp>

namespace tq {
class Game;
}

namespace tq::sim {

// Every manager's screen state (counters, popups, lists) as one JSON object.
nlohmann::ordered_json DumpScreens(const Game& game);

}  // namespace tq::sim
