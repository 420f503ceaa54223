#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/command_text.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "recorder.h"
#include "step_observer.h"

namespace tq::replay {

// Owns one game at a time and drives it without a window at a fixed frame time over a driven
// clock, as the headless runner and the whole-run tests do. Time goes on while the game is in
// the background (the clock advances, the engine runs no frames), so that an absence can be
// scripted. A reload that the game asks for is carried out after the command or frame that asked,
// with the same engine seed: the next game starts at its title screen.
class HeadlessSession {
public:
    struct Options {
        double dt = 1.0 / 60;
        Recorder* recorder = nullptr;
        // Off: the auto-save runs its steps on the record but writes nothing (balance runs).
        bool autoSavesToDisk = true;
        // Closes each tutorial panel as soon as it opens, as a player reading on would (the battle
        // stands still while one is shown). For runs without a script.
        bool closeTutorials = false;
        // Runs before every step (the runner lets the web requests in flight finish here, so
        // that each answer comes in the frame after its request).
        std::function<void()> beforeStep;
    };
    HeadlessSession(platform::Platform& platform, platform::ManualClock& clock, uint32_t seed,
                    const Options& options);

    Game& game() { return *game_; }
    uint64_t Frames() const { return frames_; }
    bool QuitRequested() const { return game_->QuitRequested(); }
    int Reloads() const { return reloads_; }
    // Some game of the session found save files and could use none of them, so it started a new
    // game over them.
    bool StartedOverDamagedSave() const { return overDamagedSave_ || game_->save.startedOverDamagedSave; }

    // Applies one command as the window would: a clock reading it carries sets the clock first,
    // then the game takes it; it is recorded when accepted. Returns whether it was accepted.
    bool Apply(const Command& command);
    // One fixed step: the clock advances by dt and the game runs a frame.
    void Step();
    // Applies each script line at its time and steps until `seconds` have passed since the
    // session began, or until the game quits. Lines due at the end are still applied. The
    // observers, in their order, take part before and after every step.
    void Run(const std::vector<ScriptLine>& lines, double seconds,
             const std::vector<StepObserver*>& observers = {});
    // Seconds of frames stepped since the session began.
    double Seconds() const { return static_cast<double>(frames_) * dt_; }

private:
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
    std::unique_ptr<Game> game_;
    uint64_t frames_ = 0;
    int reloads_ = 0;
    bool overDamagedSave_ = false;
};

}  // namespace tq::replay
