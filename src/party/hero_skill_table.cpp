// The nine hero skills: their names and the price of every level, as the game's design gives
// them. A band {first, last, P, s} prices P at its first level and s more per level after it.
#include "party/hero_skill_table.h"

#include "core/currency.h"

namespace tq {

namespace {

constexpr int16_t 野望 = currency::kYabou;
constexpr int16_t 哲学 = 1, 神话 = 2, 战纪 = 3, 诗学 = 4, 法典 = 5, 禁书 = 6, 传承 = 7;
constexpr int16_t 奥利哈康 = currency::k奥利哈康, 小徽章 = currency::k小徽章;

// Factors of the hero groups 1..8, 9..16, 17..40.
constexpr std::array<int8_t, 3> kSame = {1, 1, 1};
constexpr std::array<int8_t, 3> kDoubleFrom17 = {1, 1, 2};
constexpr std::array<int8_t, 3> kDoubleFrom9 = {1, 2, 2};
constexpr std::array<int8_t, 3> kDoubleFrom9AgainFrom17 = {1, 2, 4};

constexpr HeroSkillBand kBands[] = {
    // 0 升级费用: ten hand-made steps, then a band; heroes 17..40 pay double at every level.
    {0, 0, 0, 1, 0, 野望, 0, false, kDoubleFrom17},
    {0, 1, 1, 3, 0, 野望, 0, false, kDoubleFrom17},
    {0, 2, 2, 5, 0, 野望, 0, false, kDoubleFrom17},
    {0, 3, 3, 7, 0, 野望, 0, false, kDoubleFrom17},
    {0, 4, 4, 10, 0, 野望, 0, false, kDoubleFrom17},
    {0, 5, 5, 15, 0, 野望, 0, false, kDoubleFrom17},
    {0, 6, 6, 20, 0, 野望, 0, false, kDoubleFrom17},
    {0, 7, 7, 30, 0, 野望, 0, false, kDoubleFrom17},
    {0, 8, 8, 40, 0, 野望, 0, false, kDoubleFrom17},
    {0, 9, 9, 50, 0, 野望, 0, false, kDoubleFrom17},
    {0, 10, 19, 50, 50, 野望, 13, false, kDoubleFrom17},
    // 1 ATK成长率 and 2 MHP成长率: fourteen bands of ten levels.
    {1, 0, 9, 5, 5, 哲学, 0, false, kSame},
    {1, 10, 19, 20, 5, 神话, 0, false, kSame},
    {1, 20, 29, 30, 5, 战纪, 0, false, kSame},
    {1, 30, 39, 100, 50, 战纪, 13, false, kSame},
    {1, 40, 49, 30, 10, 诗学, 0, false, kSame},
    {1, 50, 59, 150, 15, 诗学, 0, false, kSame},
    {1, 60, 69, 300, 20, 诗学, 21, false, kSame},
    {1, 70, 79, 20, 5, 法典, 0, false, kSame},
    {1, 80, 89, 100, 15, 法典, 31, false, kSame},
    {1, 90, 99, 250, 30, 法典, 0, false, kSame},
    {1, 100, 109, 20, 5, 禁书, 0, false, kSame},
    {1, 110, 119, 100, 15, 禁书, 40, false, kSame},
    {1, 120, 129, 250, 30, 禁书, 0, false, kSame},
    {1, 130, 139, 20, 5, 传承, 0, false, kSame},
    {2, 0, 9, 5, 5, 哲学, 0, false, kSame},
    {2, 10, 19, 20, 5, 神话, 0, false, kSame},
    {2, 20, 29, 30, 5, 战纪, 0, false, kSame},
    {2, 30, 39, 100, 50, 战纪, 13, false, kSame},
    {2, 40, 49, 30, 10, 诗学, 0, false, kSame},
    {2, 50, 59, 150, 15, 诗学, 0, false, kSame},
    {2, 60, 69, 300, 20, 诗学, 21, false, kSame},
    {2, 70, 79, 20, 5, 法典, 0, false, kSame},
    {2, 80, 89, 100, 15, 法典, 31, false, kSame},
    {2, 90, 99, 250, 30, 法典, 0, false, kSame},
    {2, 100, 109, 20, 5, 禁书, 0, false, kSame},
    {2, 110, 119, 100, 15, 禁书, 40, false, kSame},
    {2, 120, 129, 250, 30, 禁书, 0, false, kSame},
    {2, 130, 139, 20, 5, 传承, 0, false, kSame},
    // 3 会心率: heroes 9..16 pay double of levels 0..9, heroes 17..40 double again.
    {3, 0, 9, 2, 2, 野望, 0, false, kDoubleFrom9AgainFrom17},
    {3, 10, 19, 50, 20, 野望, 13, false, kDoubleFrom17},
    // 4 高昂上限
    {4, 0, 4, 15, 15, 哲学, 0, false, kDoubleFrom9},
    // 5 被回复效果
    {5, 0, 4, 20, 20, 哲学, 0, false, kSame},
    {5, 5, 9, 50, 20, 神话, 0, false, kSame},
    {5, 10, 19, 50, 50, 诗学, 20, false, kSame},
    // 6 职业特性
    {6, 0, 4, 20, 20, 野望, 0, false, kSame},
    {6, 5, 9, 150, 50, 野望, 0, false, kSame},
    {6, 10, 19, 2000, 2000, 野望, 31, false, kSame},
    // 7 职业反击: L + 1 rare items 1, then L - 19 rare items 2 once 黄道巨蟹 is at level 10.
    {7, 0, 19, 1, 1, 奥利哈康, 0, false, kSame},
    {7, 20, 39, 1, 1, 小徽章, 0, true, kSame},
    // 8 额外强化
    {8, 0, 9, 50, 50, 野望, 0, false, kSame},
    {8, 10, 19, 600, 100, 野望, 0, false, kSame},
    {8, 20, 39, 250, 250, 法典, 31, false, kSame},
};

constexpr std::string_view kNames[9] = {"升级费用", "ATK成长率", "MHP成长率", "会心率", "高昂上限",
                                        "被回复效果", "职业特性", "职业反击", "额外强化"};

}  // namespace

std::span<const HeroSkillBand> HeroSkillBands() { return kBands; }

std::string_view HeroSkillNameOf(int32_t ID) { return ID >= 0 && ID <= 8 ? kNames[ID] : "未定义"; }

}  // namespace tq
