// The time-sand reset screen: the gain, the start level and difficulty drop-downs, the confirm
// button with the presence check.
#include <string>

#include "core/help.h"
#include "core/quiz_gate.h"
#include "core/screen_refresh.h"
#include "engine/engine.h"
#include "prestige/restart.h"

namespace tq {

engine::Routine ReStartRoutine(ReStart& r);

namespace {

constexpr int64_t kFirstReset = 15;      // the screen opens (Normal) and a reset pays from here
constexpr int64_t kNormalCleared = 501;  // the level after the last boss of the Normal ladder
constexpr int32_t kHardStage = 20;       // the story stage from which Hard is offered

// Start levels by Ambition item 0's level: entry k of the drop-down is level 50k + 1.
constexpr int32_t kNormalStarts[] = {11, 16, 19, 23};
constexpr int32_t kHardStarts[] = {33, 38, 44};

constexpr const char* kHardTeachText =
    "你已经打倒了全部的敌人\n"
    "但是先别急着删游戏，时之沙重置页面增加了难度切换选项，这一次开始可以选择Hard难度进行游戏\n"
    "Hard难度敌人强度和奖励完全重新设计，BossLv100时强度接近于一般模式下BossLv500的强度\n"
    "后续的游戏内容需要通过推进Hard难度来解锁\n"
    "具体更变内容，可以在时之沙页面点击对应按钮查看\n";

}  // namespace

void ReStart::RegisterHelpTopics() {
    help.RegisterTopic("Hard难度help", [this] { help.GetTeach(kHardTeachText); });
}

void ReStart::RefreshBossStartLvOptions() {
    const GameData& d = gameData;
    const int32_t y = d.YabouLv[0];
    BossStartLvOptions.assign(1, 1);
    auto add = [&](auto& thresholds) {
        int64_t level = 1;
        for (const int32_t need : thresholds) {
            level += 50;
            if (y >= need) BossStartLvOptions.push_back(level);
        }
    };
    if (screen.NextHardSet == 0) add(kNormalStarts);
    if (screen.NextHardSet == 1) add(kHardStarts);
    screen.BossStartLvSet.clear();
    for (const int64_t level : BossStartLvOptions) screen.BossStartLvSet.push_back(std::to_string(level));
    screen.BossStartLvValue = -1;  // the rebuild clears the selection: start level 1
    screen.BossStartLvGrid = BossStartLvOptions.size() > 1;
    if (BossStartLvOptions.size() < 2 || screen.NextHardSet != d.Hard) return;
    // The run's own start level stays chosen.
    const int64_t k = (d.BossStartLv - 1) / 50;
    const int64_t last = screen.NextHardSet == 0 ? 4 : 3;
    if (d.BossStartLv == 50 * k + 1 && k >= 1 && k <= last && k < static_cast<int64_t>(BossStartLvOptions.size()))
        screen.BossStartLvValue = static_cast<int32_t>(k);
}

void ReStart::难度选择时() { RefreshBossStartLvOptions(); }

void ReStart::SetNextHardSet(int32_t value) {
    if (value == screen.NextHardSet) return;
    screen.NextHardSet = value;
    难度选择时();
}

void ReStart::SetBossStartLv(int32_t value) { screen.BossStartLvValue = value; }

Refusal ReStart::ShowReStartMenuCheck() const {
    const GameData& d = gameData;
    return d.BossLv < kFirstReset && d.Hard == 0 ? Refusal(RefusalCode::Locked) : Refusal();
}

Refusal ReStart::ShowReStartMenu() {
    if (auto r = ShowReStartMenuCheck(); !r.empty()) return r;
    GameData& d = gameData;
    if (d.BossLv == kNormalCleared && d.GameStage < kHardStage) {
        help.SwitchHelp("Hard难度");
        d.GameStage = kHardStage;
        screenRefresh.Mark(ScreenRefresh::SysMenu);
    }
    screen.ReStartMenu = true;
    screen.ReStartGetTxt =
        "本周目进度 BossLv " + std::to_string(d.BossLv) + "\n你将获得" + help.ShowNum(static_cast<double>(YabouGetVal())) + "野望";
    RefreshBossStartLvOptions();
    if (d.GameStage >= kHardStage) {
        screen.NextHardSetGrid = true;
        // Setting the drop-down to the run's difficulty is a change of it when it differs.
        SetNextHardSet(d.Hard);
    }
    engine::Random& r = engine.PresentationRand();
    screen.offset = {static_cast<float>(r.Range(-70, 70)), static_cast<float>(r.Range(-250, 250))};
    return {};
}

Refusal ReStart::DoReStartCheck() const {
    return gameData.BossLv < kFirstReset ? Refusal(RefusalCode::Locked) : Refusal();
}

Refusal ReStart::DoReStart() {
    if (auto r = DoReStartCheck(); !r.empty()) return r;
    if (quizGate.ResetNeedsQuiz()) {
        // Someone must be there: a question instead, and the player confirms again afterwards.
        quizGate.LoadRandomQuestion();
        return {};
    }
    screen.resetting = true;
    engine.Start(ReStartRoutine(*this), *effectCanvas);
    return {};
}

void ReStart::CloseReStartMenu() { screen.ReStartMenu = false; }

}  // namespace tq
