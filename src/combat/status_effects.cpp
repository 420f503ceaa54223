// The five status stacks: burn and frost on the boss, counter, hot-blood and phantom on heroes.
#include <algorithm>
#include <string>

#include "combat/war.h"
#include "engine/engine.h"

namespace tq {

namespace {
constexpr int32_t kBossStackCap = 10;
// A hero with a keep rate may hold on to its phantom; the rate counts up to 50 %.
constexpr int32_t kKeepRateCap = 50;

// Adding 4 to 8 stacks gives 10, not 12. The icon is shown and its text rewritten even when the
// count was already at the cap.
void Raise(int32_t& stacks, int32_t X, WarScreen::StackIcon& icon) {
    stacks = std::min(stacks + X, kBossStackCap);
    icon = {true, std::to_string(stacks)};
}

// The second test sees the lowered count: taking 3 from 2 leaves 0 and hides the icon. The old
// text stays behind it until Raise writes a new one.
void Lower(int32_t& stacks, int32_t X, WarScreen::StackIcon& icon) {
    if (stacks > 0) stacks = std::max(stacks - X, 0);
    if (stacks > 0)
        icon.text = std::to_string(stacks);
    else
        icon.visible = false;
}
}  // namespace

void War::赋予灼伤(int32_t X) { Raise(gameData.BossBurn, X, screen.灼伤图标); }
void War::赋予冻伤(int32_t X) { Raise(gameData.BossIce, X, screen.冻伤图标); }
void War::恢复灼伤(int32_t X) { Lower(gameData.BossBurn, X, screen.灼伤图标); }
void War::恢复冻伤(int32_t X) { Lower(gameData.BossIce, X, screen.冻伤图标); }

// Stacks add up without a cap, and HP is not tested here as it is for hot-blood and phantom.
void War::获得反击(int32_t Target, int32_t Rank) {
    Hero[static_cast<size_t>(Target)].CounterBuff += Rank;
    screen.反击图标[static_cast<size_t>(Target)] = true;
}

void War::获得热血(int32_t Target, int32_t Rank) {
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    if (h.HP <= 0) return;
    h.Heat += Rank;
    screen.热血图标[static_cast<size_t>(Target)] = true;
}

void War::获得幻影(int32_t Target) {
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    if (h.HP <= 0) return;
    // Illusion never goes above 1, so with this level a second phantom becomes one counter stack
    // instead of being lost.
    if (h.Illusion >= 1 && gameData.UrsaMajorLv[15] >= 9) {
        获得反击(Target, 1);
        return;
    }
    h.Illusion = 1;
    screen.幻影图标[static_cast<size_t>(Target)] = true;
}

// Spends all stacks at once, so a caller that needs the count must read it first, as HeroDmg does.
void War::消耗反击(int32_t Target) {
    Hero[static_cast<size_t>(Target)].CounterBuff = 0;
    screen.反击图标[static_cast<size_t>(Target)] = false;
}

void War::消耗热血(int32_t Target) {
    Hero[static_cast<size_t>(Target)].Heat = 0;
    screen.热血图标[static_cast<size_t>(Target)] = false;
}

void War::消耗幻影(int32_t Target) {
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    const int32_t keep = h.不消耗幻影率;
    // A rate of 80 counts as 50. Without a rate no random number is drawn, which leaves the
    // sequence for later rolls unchanged.
    if (keep >= 1 && engine.Rand().Range(1, 101) <= std::min(keep, kKeepRateCap)) return;
    h.Illusion = 0;
    screen.幻影图标[static_cast<size_t>(Target)] = false;
}

}  // namespace tq
