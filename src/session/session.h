#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_text.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "session/recorder.h"
#include "session/step_observer.h"

namespace tq::session {

// Drives one game at a time at a fixed frame time over a clock of its own, as the window, the
// browser's page, the headless runner and the tests all do: a command that carries a clock
// reading sets the clock first, every command is recorded with its outcome, each step advances
// the clock by the frame time and runs a frame, and a reload that the game asks for is carried out after the
// command or step that asked, with the same engine seed (the next game starts at its title
// screen). Time goes on while the game is in the background (the clock advances, the engine runs
// no frames), so that an absence can be scripted.
class Session {
public:
    struct Options {
        double dt = 1.0 / 60;
        // Where the commands are written, refused ones too; none: not recorded.
        Recorder* recorder = nullptr;
        // Off: the auto-save runs its steps on the record but writes nothing (balance runs).
        bool autoSavesToDisk = true;
        // The session holds the data directory (its lock is taken): the temporary files that an
        // interrupted save left are removed when it starts.
        bool ownsDataDirectory = false;
        // Closes each tutorial panel as soon as it opens, as a player reading on would (the battle
        // stands still while one is shown). For runs without a script.
        bool closeTutorials = false;
        // Runs before every step (the runner lets the web requests in flight finish here, so
        // that each answer comes in the frame after its request).
        std::function<void()> beforeStep;
        // Runs when a reload is due, while the game that asked for it is still there (the window
        // keeps its notice and drops what it held of it).
        std::function<void(const Game&)> beforeReload;
    };
    Session(platform::Platform& platform, platform::ManualClock& clock, uint32_t seed, const Options& options);

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    uint64_t Frames() const { return frames_; }
    bool QuitRequested() const { return game_->QuitRequested(); }
    int Reloads() const { return reloads_; }
    // Some game of the session found save files and could use none of them, so it started a new
    // game over them.
    bool StartedOverDamagedSave() const { return overDamagedSave_ || game_->save.startedOverDamagedSave; }
    // Writes the commands from now on to `recorder` (none: stops recording).
    void RecordTo(Recorder* recorder) { recorder_ = recorder; }

    // Applies one command as the window does: a clock reading it carries sets the clock first,
    // then the game takes it, and it is recorded with its outcome. Returns the outcome.
    Outcome Apply(const Command& command);
    // One fixed step: the clock advances by dt and the game runs a frame.
    void Step();
    // Applies each script line at its time and steps until `seconds` have passed since the
    // session began, or until the game quits. Lines due at the end are still applied. The
    // observers, in their order, take part before and after every step and after every line.
    void Run(const std::vector<ScriptLine>& lines, double seconds, const std::vector<StepObserver*>& observers = {});
    // Seconds of frames stepped since the session began.
    double Seconds() const { return static_cast<double>(frames_) * dt_; }

    // ---- How a run starts when it does not start at the title screen (the runner's --new,
    // --continue and --state). A recording's header names the start rather than recording it.
    // The presses of a player on the title screen: the first-start panel closed where it is
    // shown, then 新游戏. False when the title offers no new game (a save is there).
    bool StartNewGame();
    // 继续游戏; false when the title offers nothing to continue (no save is there).
    bool StartContinuedGame();
    // The one start that no press makes: `body`, a record as the save body's JSON (without the
    // check suffix), replaces the live record, and the game starts as a continued one does once
    // its save is loaded. False, with `error` saying why, for a text that is no record; the game
    // is then untouched.
    bool StartFromRecord(std::string_view body, std::string& error);

private:
    Outcome ApplyUnrecorded(const Command& command);
    void ReloadIfRequested();
    std::unique_ptr<Game> NewGame();

    platform::Platform& platform_;
    platform::ManualClock& clock_;
    uint32_t seed_;
    double dt_;
    int64_t frameTicks_;
    Recorder* recorder_;
    bool autoSavesToDisk_;
    bool closeTutorials_;
    std::function<void()> beforeStep_;
    std::function<void(const Game&)> beforeReload_;
    std::unique_ptr<Game> game_;
    uint64_t frames_ = 0;
    int reloads_ = 0;
    bool overDamagedSave_ = false;
};

}  // namespace tq::session
