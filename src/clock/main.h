#pragma once
#include <cstdint>

#include "clock/main_screen.h"
#include "stats/main_stats.h"

namespace tq {

// The clock and hero-statistics manager. This half owns the game's clock: the one-second step
// and the tick, derived from the frame times.
class Main : public MainStats {
public:
    explicit Main(UI& ui) : MainStats(ui) {}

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
    double 每秒离线经验();
    // The app came back to the foreground.
    void OnResume();
    // Adds the clock manager's help topics to the game's topic table.
    void RegisterHelpTopics();
    // Shows the menu tabs that the progress has unlocked (sys_menu.cpp).
    void ShowSysMenu();

    float TimeCheck1 = 0;
    float TimeCheck2 = 0;
    float ClickCheck = 0;
    int64_t now = 0;
    int32_t SpeedCheck = 0;
    int64_t Time1 = 0;
    int64_t Time2 = 0;
    int32_t AutoSaveCount = 0;
    int32_t 运行时长 = 0;
    // The presence meter: raised by purchases made by hand, read by the quiz's gates. Starts at
    // 50 with the program and is not saved.
    int32_t 含人量 = 50;
    // Growth factor of the ordinary price rule (skills, blue magic); single precision.
    float CreepSkill = 1.2f;

    // A hero or skill level bought by hand: after half an hour of running the meter rises by 1
    // while below 100.
    void 手动升级含人量();

    // ---- Purchases paid in Ambition, tome stones or rare items (presence_purchases.cpp).
    // An upgrade-tree level, an artifact or a special artifact bought by hand: after half an
    // hour of running the meter rises by 99 while at 98 or below.
    void 手动购买含人量();
    // A hero-skill level bought by hand: +99 while below 100.
    void 英雄技能含人量();
    // ---- The presence meter's other rules (presence_meter.cpp).
    // A time-sand reset completed: after half an hour of running the meter is set to 10.
    void 重置含人量();
    // A quiz answer, at any run time: right sets the meter to 100 and starts the half hour
    // again; wrong lowers the meter by 50.
    void 答对含人量();
    void 答错含人量();

    MainScreen screen;

private:
    void CountDownActiveSkills();
    void CountDownSummonActives();
};

}  // namespace tq
