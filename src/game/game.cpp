#include "game/game.h"

#include "game/content_effects.h"

namespace tq {

Game::Game(platform::Platform& platform, uint32_t engineSeed)
    : platform(platform),
      engine(engineSeed),
      help(gameData, platform),
      save(ui),
      main(ui, gameData, help),
      setting(gameData, help, main.screenRefresh),
      quiz(main, engine, platform, war, reStart, setting),
      war(gameData, engine, platform, help, main, main, main.screen, main.screenRefresh, quiz, treasure,
          anima),
      anima(engine, war),
      heroData(gameData, help, main, main, main.screen, main.screenRefresh, war),
      skillData(gameData, help, main, main, main.screen, main.screenRefresh, heroData, war),
      tactics(gameData, help, main, main, main.screen, main.screenRefresh, heroData, war, treasure),
      summon(gameData, help, main, main, main.screen, war),
      treasure(gameData, help, platform, main, main, main.screen, main.screenRefresh),
      reStart(gameData, engine, platform, help, main, main, main.screenRefresh, quiz, heroData, skillData, war,
              summon, treasure),
      adBuff(ui),
      net(ui),
      vantuAD(ui) {
    // The registry is filled before any manager's first frame.
    ui.gameData = &gameData;
    ui.platform = &platform;
    ui.engine = &engine;
    ui.help = &help;
    ui.useSetting = &setting;
    ui.useSave = &save;
    ui.useMain = &main;
    ui.useMainStats = &main;
    ui.mainCounters = &main;
    ui.mainScreen = &main.screen;
    ui.screenRefresh = &main.screenRefresh;
    ui.useWar = &war;
    ui.useAnima = &anima;
    ui.useHeroData = &heroData;
    ui.useSkillData = &skillData;
    ui.useTactics = &tactics;
    ui.useSummon = &summon;
    ui.useTreasure = &treasure;
    ui.useReStart = &reStart;
    ui.useQuiz = &quiz;
    ui.quizGate = &quiz;
    ui.useADbuff = &adBuff;
    ui.useNet = &net;
    save.Template = &Template;
    adBuff.useVantuAD = &vantuAD;
    net.useADbuff = &adBuff;
    vantuAD.useMain = &main;
    vantuAD.useADbuff = &adBuff;
    // What the managers below need of those above them.
    main.TieBattleHeroes(war.Hero);
    main.treasureEffects = &treasure;
    main.effectRows = ContentEffects();
    main.outlets.tapDamageStale = [this] { war.OnceTouchDmg = 0; };
    main.outlets.aetherRate = [this](double grow, double max) {
        summon.AetherGrow = grow;
        summon.AetherMax = max;
    };
    main.outlets.allHeroesRefreshed = [this] { skillData.OnAllHeroesRefreshed(); };
    main.outlets.jobPanelOpened = [this](int32_t hero) { heroData.ShowHeroID = hero; };
    war.resetRunning = [this] { return reStart.ResetRunning(); };
    // The treasure catalogue first: every treasure level is read through it.
    treasure.Start();
    setting.Start(TOMEQUEST_VERSION_NAME);
    war.Start();
    heroData.BuildAllHeroList();
    skillData.BuildAllSkillList();
    heroData.ShowAllHeroList();
    heroData.RegisterHelpTopics();
    skillData.RegisterHelpTopics();
    main.RegisterHelpTopics();
    treasure.RegisterHelpTopics();
    // The trees, the time-sand reset.
    tactics.BuildAllYabouList();
    tactics.RegisterHelpTopics();
    reStart.Start();
    reStart.RegisterHelpTopics();
    // Artifacts, tome stones and hero skills: their rows and help topics.
    tactics.BuildAllArtifactsList();
    heroData.BuildAllHeroSkillList();
    tactics.RegisterArtifactHelpTopics();
    heroData.RegisterHeroSkillHelpTopics();
    // The summon page: the blue magic rows, and a help topic per summon and blue magic entry.
    summon.Start();
    summon.RegisterHelpTopics();

    engine.AddUpdate([this](double dt) { main.Update(dt); });
    engine.AddUpdate([this](double dt) { adBuff.ADF5(dt); });
    // The account's requests move on in the frame loop; their routines resume in the same frame.
    engine.AddUpdate([this](double) { net.Update(); });
    engine.OnResume([this] { main.OnResume(); });
    // A tutorial that comes due by itself (a boss level reached) while a panel is open waits
    // for the main screen rather than open over the panel and take its clicks; one that a
    // press brings (a box opened, a tutorial asked for) shows at once.
    help.teachMustWait = [this] { return runningByItself_ && TopSurfaceWithoutTeach() != InputSurface::Main; };
    save.SaveCheck();
}

Game::~Game() { engine.Shutdown(); }

void Game::Frame(double dt) {
    runningByItself_ = true;
    // The ad's events first: a reward and the close of its video come before the resume handler
    // that announces the reward.
    vantuAD.Pump();
    SetInBackground(Background::AdVideo, vantuAD.VideoInFront());
    engine.Frame(dt);
    runningByItself_ = false;
    main.RefreshScreens();
    ShowWaitingTeachOnMain();
}

void Game::ShowWaitingTeachOnMain() {
    if (help.screen.teach.waiting && TopSurfaceWithoutTeach() == InputSurface::Main) help.ShowWaitingTeach();
}

void Game::SetInBackground(Background reason, bool on) {
    const unsigned before = background_;
    const auto bit = static_cast<unsigned>(reason);
    background_ = on ? background_ | bit : background_ & ~bit;
    if (before == 0 && background_ != 0) engine.Pause();
    if (before != 0 && background_ == 0) engine.Resume();
}

}  // namespace tq
