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
      anima(ui),
      heroData(ui),
      skillData(ui),
      tactics(ui),
      summon(ui),
      treasure(ui),
      reStart(ui),
      quiz(ui),
      adBuff(ui),
      net(ui) {
    // The registry is filled before any manager's first frame.
    ui.gameData = &gameData;
    ui.platform = &platform;
    ui.engine = &engine;
    ui.help = &help;
    ui.useSetting = &setting;
    ui.useSave = &save;
    ui.useMain = &main;
    ui.useWar = &war;
    ui.useAnima = &anima;
    ui.useHeroData = &heroData;
    ui.useSkillData = &skillData;
    ui.useTactics = &tactics;
    ui.useSummon = &summon;
    ui.useTreasure = &treasure;
    ui.useReStart = &reStart;
    ui.useQuiz = &quiz;
    ui.useADbuff = &adBuff;
    ui.useNet = &net;
    save.Template = &Template;
    setting.Start(TOMEQUEST_VERSION_NAME);
    war.Start();
    heroData.BuildAllHeroList();
    skillData.BuildAllSkillList();
    heroData.ShowAllHeroList();
    heroData.RegisterHelpTopics();
    skillData.RegisterHelpTopics();
    main.RegisterHelpTopics();

    engine.AddUpdate([this](double dt) { main.Update(dt); });
    engine.OnResume([this] { main.OnResume(); });
    save.SaveCheck();
}

Game::~Game() { engine.Shutdown(); }

}  // namespace tq
