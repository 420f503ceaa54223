#pragma once
// The expected files of the golden runs under tests/game/golden/, and their comparison with what
// a run produced. TOMEQUEST_REGENERATE_GOLDEN set: the files are written instead of compared.
#include <nlohmann/json.hpp>
#include <string>

namespace tq {
class Game;
}

namespace tq::testing {

inline const std::string kGoldenDir = std::string(TOMEQUEST_SOURCE_DIR) + "/tests/game/golden/";

bool RegeneratingGolden();
std::string ReadFile(const std::string& path);
// Compares `got` with the golden file `name`, reporting up to 40 paths (a/b/3) where they differ.
void CompareWithGolden(const std::string& name, const nlohmann::ordered_json& got);
// A run's screens (DumpScreens) with its temporary data directory `dataDir` written as
// "<data-dir>", so that they compare alike wherever the run took place.
nlohmann::ordered_json ScreensWithoutDataDir(const Game& game, const std::string& dataDir);

}  // namespace tq::testing
