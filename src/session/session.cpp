/*
 * Runs a game in fixed frames over a clock that moves when told to. Run feeds due script lines to
 * Apply and frames to Step; Apply passes a command to the game and then records it, while the
 * Start functions bypass the recorder. Apply, Step, StartNewGame and StartContinuedGame can
 * replace the Game object through ReloadIfRequested, so a reference from game() must not be kept
 * across them.
 */
#include "session/session.h"

#include <cmath>
#include <exception>

#include "core/date_time.h"
#include "persistence/save_codec.h"

namespace tq::session {

// NewGame reads platform_, seed_ and autoSavesToDisk_, so game_ has to stay declared after them in
// the class: members are initialised in declaration order.
Session::Session(platform::Platform& platform, platform::ManualClock& clock, uint32_t seed, const Options& options)
    : platform_(platform),
      clock_(clock),
      seed_(seed),
      dt_(options.dt),
      frameTicks_(std::llround(options.dt * kTicksPerSecond)),
      recorder_(options.recorder),
      autoSavesToDisk_(options.autoSavesToDisk),
      closeTutorials_(options.closeTutorials),
      beforeStep_(options.beforeStep),
      beforeReload_(options.beforeReload),
      game_(NewGame()) {
    if (options.ownsDataDirectory) game_->save.RemoveStaleTemporaryFiles();
}

std::unique_ptr<Game> Session::NewGame() {
    auto game = std::make_unique<Game>(platform_, seed_);
    // Set on each new Game, so that the option survives a reload.
    game->save.autoSavesToDisk = autoSavesToDisk_;
    return game;
}

Outcome Session::ApplyUnrecorded(const Command& command) {
    if (const auto* r = std::get_if<cmd::Resume>(&command); r && r->clock)
        clock_.Set(r->clock->local, r->clock->utc);
    if (const auto* c = std::get_if<cmd::Clock>(&command)) clock_.Set(c->reading.local, c->reading.utc);
    return game_->Apply(command);
}

Outcome Session::Apply(const Command& command) {
    Outcome outcome = ApplyUnrecorded(command);
    // Written before the reload, stamped with the number of frames finished so far.
    if (recorder_) recorder_->Write(frames_, command, outcome);
    ReloadIfRequested();
    return outcome;
}

void Session::Step() {
    if (beforeStep_) beforeStep_();
    clock_.Advance(frameTicks_);
    game_->Frame(dt_);
    ++frames_;
    ReloadIfRequested();
    // Comes after the reload check, so it looks at the game now in place; going through Apply, the
    // closing is recorded too.
    if (closeTutorials_ && game_->TopSurface() == InputSurface::Teach) Apply(cmd::CloseTeach{});
}

void Session::Run(const std::vector<ScriptLine>& lines, double seconds, const std::vector<StepObserver*>& observers) {
    // Whole frames of dt since the session began; a line is due before the first frame that starts
    // at or after its time.
    const auto last = static_cast<uint64_t>(std::floor(seconds / dt_ + 1e-9));
    size_t next = 0;
    for (;;) {
        const double now = static_cast<double>(frames_) * dt_ + 1e-9;
        // Lines must be sorted by time, since the loop stops at the first one not yet due. At dt
        // 1/60 a line at 0.02 is applied after two frames.
        while (next < lines.size() && lines[next].seconds <= now && !QuitRequested()) {
            const Command& command = lines[next++].command;
            const Outcome outcome = Apply(command);
            for (StepObserver* o : observers) o->AfterScriptLine(*this, command, outcome);
        }
        if (QuitRequested() || frames_ >= last) break;
        for (StepObserver* o : observers) o->BeforeStep(*this);
        if (QuitRequested()) break;
        Step();
        for (StepObserver* o : observers) o->AfterStep(*this);
    }
}

bool Session::StartNewGame() {
    if (game_->save.screen.AllowMenuVisible && !ApplyUnrecorded(cmd::CloseAllowMenu{})) return false;
    const bool started = ApplyUnrecorded(cmd::NewGame{}).accepted();
    ReloadIfRequested();
    return started;
}

bool Session::StartContinuedGame() {
    const bool started = ApplyUnrecorded(cmd::ContinueGame{}).accepted();
    // A first-format save is converted and the scene rebuilt: the next game is at its title.
    ReloadIfRequested();
    return started;
}

bool Session::StartFromRecord(std::string_view body, std::string& error) {
    // Parsing and normalizing work on a copy, so an exception in either leaves the live record as
    // it was.
    GameData fresh = game_->gameData;
    try {
        PopulateFromBody(StripBom(body), fresh);
        NormalizeLoadedRecord(fresh, [this](const std::string& line) { platform_.log.Warning(line); });
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    game_->gameData = std::move(fresh);
    game_->main.StartLoadedGame();
    game_->main.RefreshScreens();  // as after the press that continues a game
    return true;
}

void Session::ReloadIfRequested() {
    if (!game_->ReloadRequested()) return;
    if (beforeReload_) beforeReload_(*game_);
    // Taken from the old game before it is destroyed, so that the answer covers the whole session.
    // frames_ is not reset, and script times run on across the reload.
    overDamagedSave_ = overDamagedSave_ || game_->save.startedOverDamagedSave;
    game_.reset();  // the old scene is gone before the next one reads the save
    game_ = NewGame();
    ++reloads_;
}

}  // namespace tq::session
