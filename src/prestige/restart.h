#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/refusal.h"
#include "core/registry.h"
#include "engine/node.h"
#include "engine/operation.h"
#include "platform/frame_capture.h"
#include "prestige/restart_screen.h"

namespace tq {

// The time-sand reset: the Ambition it pays, the start level and difficulty of the next run.
class ReStart {
public:
    // What the reset reaches: the record, the engine, the log, the messages, the statistics
    // half, the counters, the refresh marks, the quiz gate and the managers it starts over.
    ReStart(GameData& gameData, engine::Engine& engine, platform::Platform& platform, Help& help,
            MainStats& mainStats, MainCounters& mainCounters, ScreenRefresh& screenRefresh,
            QuizGate& quizGate, HeroData& heroData, SkillData& skillData, War& war, Summon& summon,
            Treasure& treasure)
        : gameData(gameData),
          engine(engine),
          platform(platform),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          screenRefresh(screenRefresh),
          quizGate(quizGate),
          heroData(heroData),
          skillData(skillData),
          war(war),
          summon(summon),
          treasure(treasure) {}
    GameData& gameData;
    engine::Engine& engine;
    platform::Platform& platform;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    ScreenRefresh& screenRefresh;
    QuizGate& quizGate;
    HeroData& heroData;
    SkillData& skillData;
    War& war;
    Summon& summon;
    Treasure& treasure;

    // When the scene starts: the canvas the transition picture is put on.
    void Start();
    void RegisterHelpTopics();

    // The Ambition of a boss level under the bracket of the current BossLv and difficulty
    // (ambition_formula.cpp), and what a reset would grant now.
    int64_t 野望公式(int64_t Lv) const;
    int64_t YabouGetVal();

    // The start levels the chosen difficulty offers, into the drop-down.
    void RefreshBossStartLvOptions();
    // The difficulty drop-down changed.
    void 难度选择时();
    // The time-sand button: opens the screen (from boss level 15 on Normal); refused below.
    Refusal ShowReStartMenu();
    Refusal ShowReStartMenuCheck() const;
    // The confirm button: the reset, or a quiz question in its place; refused below boss level 15.
    Refusal DoReStart();
    Refusal DoReStartCheck() const;
    // The two drop-downs as the player sets them, and the screen's close button.
    void SetNextHardSet(int32_t value);
    void SetBossStartLv(int32_t value);
    void CloseReStartMenu();
    bool ResetRunning() const { return screen.resetting; }

    // Steps of the reset (restart_routine.cpp).
    void 全角色初始化();
    void Hard难度初始化();
    // Everything the reset does after its transition began (steps 3 to 21).
    void ApplyReset();

    // The transition (time_warp.cpp): a capture of the next drawn frame, the picture put on the
    // effect canvas, spun, shrunk and faded away over 1.5 s.
    engine::Operation<platform::CaptureResult> CaptureCurrentRenderTargetTexture();
    void PlayTimeWarp(platform::FramePicture picture);

    ReStartScreen screen;
    std::vector<int64_t> BossStartLvOptions{1};
    engine::Node* effectCanvas = nullptr;
    // The captured frame that "TimeWarpImage" shows while the transition plays (its picture is
    // {"TimeWarpCapture", capturedId}); gone with the picture.
    std::optional<platform::FramePicture> capturedTexture;
    int32_t capturedId = 0;

    // The portrait screen in logical pixels, the size headless captures go by.
    static constexpr platform::PixelSize kScreen{540, 960};

private:
    platform::BlankFrameCapture blankCapture_{kScreen};
};

}  // namespace tq
