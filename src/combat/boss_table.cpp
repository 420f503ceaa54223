#include "combat/boss_table.h"

#include <cstddef>

#include "combat/boss_content.h"
#include "combat/hard_boss_rules.h"
#include "combat/normal_boss_rules.h"

namespace tq {
namespace {

// The first run ends at this level: from here on the boss cannot be harmed.
constexpr int64_t kFirstRunEnd = 20;

// The weak boss of a difficulty that has no ladder: IMG 0, MHP 300, range 1, speed 3, hit 1 and
// nothing else.
constexpr BossTuple kNoLadder{};

BossTuple NormalLevel(int64_t ID) {
    BossTuple t = normal_boss::Rules(ID);
    const AuthoredBossLevel& a = kNormalBossAuthored[static_cast<std::size_t>(ID - 1)];
    t.ATK = a.ATK;
    t.IMG = a.IMG;
    return t;
}

BossTuple LadderLevel(int64_t ID, int32_t hard) {
    // Levels below 1 never occur in play; a damaged save gets the weak default, not a crash.
    if (ID < 1) return kNoLadder;
    if (hard == 1)
        return ID <= hard_boss::kLevels ? hard_boss::Level(ID) : hard_boss::Placeholder(ID);
    if (hard == 0)
        return ID <= normal_boss::kLevels ? NormalLevel(ID) : normal_boss::Placeholder(ID);
    return kNoLadder;
}

}  // namespace

BossTuple BossAbilities(int64_t ID, int32_t hard, int32_t round) {
    BossTuple t = LadderLevel(ID, hard);
    if (round <= 1 && ID >= kFirstRunEnd) {
        t.IMG = 0;
        t.ATK = 10;
        t.MHP = 1e60;
        t.DEF = 99999;
        t.Range = 5;
        t.Speed = 3;
    }
    return t;
}

}  // namespace tq
