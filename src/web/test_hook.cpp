#include "web/test_hook.h"

#include <emscripten.h>
#include <imgui.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"

namespace tq::web {
namespace {

app::App* gApp = nullptr;
std::deque<double> gFrameTimes;  // the latest, oldest first
constexpr size_t kKeptFrameTimes = 2000;
nlohmann::json gSimResult;
std::string gAnswer;  // the text last handed to the page, alive until the next call

const char* Answer(std::string text) {
    gAnswer = std::move(text);
    return gAnswer.c_str();
}

}  // namespace

void SetTestGame(app::App* app) { gApp = app; }

void RecordFrameTime(double milliseconds) {
    // The first frame is the title screen on the page: when it came, after the navigation.
    if (gFrameTimes.empty()) EM_ASM({ Module.tqFirstFrameAt = performance.now(); });
    gFrameTimes.push_back(milliseconds);
    if (gFrameTimes.size() > kKeptFrameTimes) gFrameTimes.pop_front();
}

void SetSimResult(int exitCode, std::string output) {
    gSimResult = {{"exitCode", exitCode}, {"output", std::move(output)}};
}

}  // namespace tq::web

using tq::web::Answer;
using tq::web::gApp;

extern "C" {

// "" when no game runs (the refusal screen, or after quitting).
EMSCRIPTEN_KEEPALIVE const char* tq_test_record() {
    return Answer(gApp && gApp->HasGame() ? tq::SerializeBody(gApp->game().gameData) : "");
}

EMSCRIPTEN_KEEPALIVE const char* tq_test_screens() {
    return Answer(gApp && gApp->HasGame() ? tq::DumpScreens(gApp->game()).dump() : "");
}

// {"running": the game exists, "refused": the refusal screen shows, "quit": the game quit,
//  "importBox": the length in bytes of what the import box holds, "textInput": a text field
//  has the keyboard}
EMSCRIPTEN_KEEPALIVE const char* tq_test_state() {
    nlohmann::json state = {{"running", gApp && gApp->HasGame()},
                            {"refused", gApp && !gApp->HasGame()},
                            {"quit", gApp == nullptr},
                            {"importBox", gApp ? gApp->ImportBoxText().size() : 0},
                            {"textInput", ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput}};
    return Answer(state.dump());
}

EMSCRIPTEN_KEEPALIVE const char* tq_test_frame_times() {
    return Answer(nlohmann::json(std::vector<double>(tq::web::gFrameTimes.begin(), tq::web::gFrameTimes.end())).dump());
}

// {"fallbacks": generated plates drawn where the atlas has a picture, once its atlas came}
EMSCRIPTEN_KEEPALIVE const char* tq_test_pictures() {
    return Answer(nlohmann::json({{"fallbacks", gApp ? gApp->PictureFallbacks() : 0}}).dump());
}

EMSCRIPTEN_KEEPALIVE const char* tq_test_sim_result() {
    return Answer(tq::web::gSimResult.is_null() ? "" : tq::web::gSimResult.dump());
}
}
