#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "clock/main.h"
#include "combat/anima.h"
#include "combat/war.h"
#include "core/command.h"
#include "core/game_data.h"
#include "core/help.h"
#include "core/refusal.h"
#include "core/registry.h"
#include "engine/engine.h"
#include "game/input_surface.h"
#include "online/ad_buff.h"
#include "online/net.h"
#include "online/vantu_ad.h"
#include "party/hero_data.h"
#include "persistence/save.h"
#include "platform/platform.h"
#include "prestige/restart.h"
#include "side/quiz_manager.h"
#include "side/setting.h"
#include "summons/summon.h"
#include "treasure/treasure.h"
#include "upgrades/skill_data.h"
#include "upgrades/tactics.h"

namespace tq {

// One game scene: the live record, the template record, every manager, the registry and the
// engine loop. Destroying it and building the next is a scene reload.
class Game {
public:
    Game(platform::Platform& platform, uint32_t engineSeed);
    // Stops every routine and tween first: their frames and callbacks reach the managers, which
    // are destroyed after this body.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One step of the main loop, dt seconds: the ad SDK's events reach the game (also while it
    // is in the background), then the engine runs a frame unless it is paused.
    void Frame(double dt);

    // Why the game is in the background: the window went there (the Pause command), or an ad's
    // video covers the game, as an ad's own screen does on a phone. The engine pauses when the
    // first reason comes and resumes, running the resume handlers, when the last one goes.
    enum class Background : unsigned { Window = 1, AdVideo = 2 };
    void SetInBackground(Background reason, bool on);
    bool InBackground(Background reason) const { return (background_ & static_cast<unsigned>(reason)) != 0; }

    // Carries out one player input or system event (game_apply.cpp). A command that the screens
    // as they stand could not have produced (a button that is not shown or lies under an open
    // panel, an argument out of range) is refused; so is one whose function finds that it has
    // nothing to do (a price not held, a skill cooling down). A refusal writes a warning line
    // and changes nothing, except that a press the battle counts as invalid (an active skill
    // cooling down, a summon active not paid for) still counts as one. Accepted: it did something.
    Outcome Apply(const Command& command);
    // What Apply would answer now, changing nothing at all.
    Outcome Query(const Command& command) const;
    // The surface that takes input now (the topmost open panel, or the screen under them).
    InputSurface TopSurface() const;
    // The surface that would take input without the tutorial panel.
    InputSurface TopSurfaceWithoutTeach() const;
    // What the back key (Escape on the desktop) does: close the topmost panel; nothing on a
    // screen without one.
    std::optional<Command> BackCommand() const;

    // The scene asked to be rebuilt (after a migration or an import); its owner destroys this
    // game after the frame and builds the next at its title screen.
    bool ReloadRequested() const { return ui.ReloadRequested(); }
    // The player quit (the settings' button) or the system closed the game.
    bool QuitRequested() const { return setting.screen.quitRequested || systemQuit_; }
    void RequestSystemQuit() { systemQuit_ = true; }

    platform::Platform& platform;
    UI ui;
    GameData gameData;
    GameData Template;
    engine::Engine engine;

    // The managers, in the order they are built (and the reverse of their destruction).
    Help help;
    Save save;
    Main main;
    Setting setting;
    QuizManager quiz;  // before the battle, which holds it as its quiz gate
    War war;
    Anima anima;
    HeroData heroData;
    SkillData skillData;
    Tactics tactics;
    Summon summon;
    Treasure treasure;
    ReStart reStart;
    ADbuff adBuff;
    Net net;
    VantuAD vantuAD;

private:
    InputSurface TopSurfaceOf(bool withTeach) const;
    // A tutorial that came due over a panel is shown once the main screen is back.
    void ShowWaitingTeachOnMain();

    bool systemQuit_ = false;
    unsigned background_ = 0;
    bool runningByItself_ = false;  // inside Frame: what happens now is no answer to a press
};

}  // namespace tq
