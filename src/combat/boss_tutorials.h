#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tq {

// A tutorial topic of the boss ladder: the help routine that shows it and its text.
struct BossTutorialText {
    std::string_view routine;  // topic name + "help"
    std::string_view text;
};
extern const std::array<BossTutorialText, 21> kBossTutorialTexts;

// A tutorial step of the Normal ladder: reaching `level` at tutorial stage `stage` opens the
// topic and moves the stage to `after`.
struct BossTutorialStep {
    int32_t stage;
    int64_t level;
    std::string_view topic;
    int32_t after;
};

// One step per stage 0..14, index = stage. The steps of stages 0..4 are tried one after the
// other from the current stage on; from stage 5 only the current stage's own step is.
inline constexpr std::array<BossTutorialStep, 15> kBossStageSteps = {{
    {0, 2, "技能", 1},
    {1, 3, "敌人", 2},
    {2, 5, "攻击范围", 3},
    {3, 11, "防御力", 4},
    {4, 15, "时之沙重置", 5},
    // The first run ends at level 20, so level 7 comes round again in the second run.
    {5, 7, "哲学神典石", 6},
    {6, 25, "职业强化", 7},
    {7, 30, "治疗职业", 8},
    {8, 41, "神话神典石", 9},
    {9, 45, "队伍编辑", 10},
    {10, 51, "随机攻击", 11},
    {11, 60, "召唤兽", 12},
    {12, 71, "会心防御", 13},
    {13, 101, "战纪神典石", 14},
    {14, 132, "即死", 15},
}};
// The last chained stage: its step hands on to the late steps only.
inline constexpr int32_t kBossChainedStagesEnd = 4;

// Steps tried in order after the stage step, whatever the stage, as long as the stage is at most
// `stage`.
inline constexpr std::array<BossTutorialStep, 4> kBossLateSteps = {{
    {15, 150, "特殊神器", 16},
    {16, 251, "诗学神典石", 17},
    {17, 301, "恐惧", 18},
    {18, 400, "冻结波动", 19},
}};

// The Hard ladder's steps, tried in order when the stage is at most `stage`.
inline constexpr std::array<BossTutorialStep, 2> kBossHardSteps = {{
    {20, 151, "禁书神典石", 21},
    {21, 351, "传承神典石", 22},
}};

}  // namespace tq
