#pragma once
#include <cstdint>

#include "clock/main.h"
#include "combat/war.h"
#include "core/game_data.h"
#include "core/help.h"
#include "core/registry.h"
#include "engine/engine.h"
#include "party/hero_data.h"
#include "persistence/save.h"
#include "platform/platform.h"
#include "side/setting.h"
#include "summons/summon.h"

namespace tq {

// One game scene: the live record, the template record, every manager, the registry and the
// engine loop. Destroying it and building the next is a scene reload.
class Game {
public:
    Game(platform::Platform& platform, uint32_t engineSeed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One engine frame of dt seconds.
    void Frame(double dt) { engine.Frame(dt); }

    platform::Platform& platform;
    UI ui;
    GameData gameData;
    GameData Template;
    engine::Engine engine;

    Help help;
    Setting setting;
    Save save;
    Main main;
    War war;
    HeroData heroData;
    Summon summon;
};

}  // namespace tq
