#include "game/game.h"

namespace tq {

Game::Game(platform::Platform& platform, uint32_t engineSeed)
    : platform(platform),
      engine(engineSeed),
      help(ui),
      setting(ui),
      save(ui),
      main(ui),
      war(ui),
      heroData(ui),
      summon(ui) {
    // The registry is filled before any manager's first frame.
    ui.gameData = &gameData;
    ui.platform = &platform;
    ui.engine = &engine;
    ui.help = &help;
    ui.useSetting = &setting;
    ui.useSave = &save;
    ui.useMain = &main;
    ui.useWar = &war;
    ui.useHeroData = &heroData;
    ui.useSummon = &summon;
    setting.Start(TOMEQUEST_VERSION_NAME);
    war.Start();
    heroData.RegisterHelpTopics();
    main.RegisterHelpTopics();

    engine.AddUpdate([this](double dt) { main.Update(dt); });
    engine.OnResume([this] { main.OnResume(); });
    save.SaveCheck();
}

Game::~Game() { engine.Shutdown(); }

}  // namespace tq
