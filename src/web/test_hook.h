#pragma once
#include <string>

namespace tq::app {
class App;
}

// The page's read-only window for tests (window.tomequest in shell/boot.js): the running game's
// record as the save body's JSON, its screens, the time each App::Frame took, and the result of
// a ?sim= run. Nothing here changes the game.
namespace tq::web {

void SetTestGame(app::App* app);  // null once the game has quit
void RecordFrameTime(double milliseconds);
void SetSimResult(int exitCode, std::string output);

}  // namespace tq::web
