#pragma once
#include <cstdint>

#include "core/main_counters.h"
#include "core/main_screen.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"

namespace tq {

// The clock and hero-statistics manager. This half owns the game's clock: the one-second step
// and the tick, derived from the frame times, and the game start; it stands above every
// subsystem, beside the scene, since the tick and the start drive them all. The statistics half
// (MainStats) and the counters the rules share (MainCounters) stand below them.
class Main : public MainStats, public MainCounters {
public:
    Main(UI& ui, GameData& gameData, Help& help) : MainStats(gameData, help), ui(ui) {}
    UI& ui;

    // Called once per rendered frame with its duration in seconds.
    void Update(double dt);

    void TimeCheckLeave();
    void AutoSave();
    void SpeedUpCheck();
    void TimeShiKe();
    void Grow();
    void 刷新显示();
    void MainMenuSelect(int ID);

    // Game start: the title screen's two buttons.
    void NewGame();
    void ContinueGame();
    // Everything the continue button does after the save was loaded into the live record.
    void StartLoadedGame();
    void 处理旧问题();
    void DateCheck();
    void 计算离线();
    // The app came back to the foreground.
    void OnResume();
    // Adds the clock manager's help topics to the game's topic table.
    void RegisterHelpTopics();
    // Shows the menu tabs that the progress has unlocked (sys_menu.cpp).
    void ShowSysMenu();

    float TimeCheck1 = 0;
    float TimeCheck2 = 0;
    int64_t now = 0;
    int32_t SpeedCheck = 0;
    int64_t Time1 = 0;
    int64_t Time2 = 0;
    int32_t AutoSaveCount = 0;

    MainScreen screen;
    // What the rules below marked for the refresh pass.
    ScreenRefresh screenRefresh;
    // The refresh pass: redraws each marked screen once (screen_refresh_pass.cpp). The scene
    // runs it after every command and at the end of every frame.
    void RefreshScreens();

private:
    void CountDownActiveSkills();
    void CountDownSummonActives();
};

}  // namespace tq
