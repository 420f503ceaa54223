#include <algorithm>
#include <array>
#include <string>

#include "clock/main.h"
#include "combat/war.h"
#include "core/help.h"
#include "online/ad_buff.h"
#include "platform/platform.h"
#include "summons/summon.h"

namespace tq {

namespace {
// A device clock below this reading (2026-05-10 04:01:24) is rejected for offline gains.
constexpr int64_t kClockFloorTicks = 639'139'824'840'000'000;
constexpr int64_t kMinimumAbsence = 6;
constexpr int64_t kCreditCap = 43'200;  // 12 hours

template <class T>
void DropBy(T& counter, int64_t away) {
    if (counter > 0) counter = static_cast<T>(std::max<int64_t>(0, counter - away));
}
}  // namespace

void Main::计算离线() {
    GameData& d = *ui.gameData;
    if (d.LeaveTime == 0) return;  // a game that has never run a second
    const int64_t t = ui.platform->clock.LocalTicks();
    now = t / kTicksPerSecond;
    if (t < kClockFloorTicks) {
        ui.help->GetHelp("系统时间与实际时间相差过大，无法获得离线收益");
        return;
    }
    if (d.LeaveTime < now) {
        // The absence is taken as a 32-bit count of seconds, and clamped there rather than wrapped.
        // Compared before subtracting: a damaged LeaveTime far in the past would overflow now - it.
        const auto away = d.LeaveTime < now - INT32_MAX ? INT32_MAX
                                                        : static_cast<int32_t>(now - d.LeaveTime);
        if (away < kMinimumAbsence) return;
        const int64_t credit = std::min<int64_t>(away, kCreditCap);
        const int64_t doubled = 2 * credit;
        int64_t gain;
        // Each tick of ad buff left doubles one second of absence, at two ticks a second.
        if (d.ADBuff < doubled) {
            gain = credit + d.ADBuff / 2;
            d.ADBuff = 0;
        } else {
            gain = doubled;
            d.ADBuff -= static_cast<int32_t>(doubled);
        }
        const double e = 每秒离线经验();
        d.Exp += e * static_cast<double>(gain);

        // Cooldowns and running actives count the whole absence, not only the credited part.
        War& war = *ui.useWar;
        for (int k = 0; k <= 4; ++k) {
            DropBy(d.ActiveSkillCD[k], away);
            DropBy(war.ActiveSkill[k], away);
        }
        // Unlike the others, this counter may end below 0: it drops by the whole absence.
        if (d.ActiveSkillCD[5] > 0) d.ActiveSkillCD[5] -= away;
        for (int k = 2; k <= 14; ++k) DropBy(war.ActiveSummonSk[k], away);

        const Summon& summon = *ui.useSummon;
        if (summon.AetherGrow > 0)
            d.Aether = 上限(d.Aether + summon.AetherGrow * static_cast<double>(gain), summon.AetherMax);
        if (LeaderGrow > 0) d.Leader = 上限(d.Leader + LeaderGrow * static_cast<double>(gain), LeaderMax);

        // The credited time is used up: another absence before the next one-second step (away
        // and back twice within a second) must count only from here.
        d.LeaveTime = now;

        ui.help->GetHelp("你离开了" + std::to_string(away) + "秒，获得了" + std::to_string(gain) +
                         "秒的离线收益（上限12小时）\n获得了" +
                         ui.help->ShowNum(e * static_cast<double>(gain)) + "Exp");
    } else if (d.LeaveTime > now) {
        ui.help->GetHelp("系统时间错误，直到" + std::to_string((d.LeaveTime - now) / 60) +
                         "分钟后，无法获得离线收益");
    }
}

void Main::OnResume() {
    计算离线();
    // A buff granted while the game was in the background is announced now.
    if (ui.useADbuff) ui.useADbuff->AnnounceFinishedAd();
}

}  // namespace tq
