// The rolling history of hero strikes: the damage statistics panel and the best averages that
// the offline Exp is computed from.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "combat/war.h"
#include "core/double_text.h"
#include "core/help.h"
#include "core/rounding.h"
#include "stats/main_stats.h"

namespace tq {

namespace {
// Equal to the longest window in kWindows, so pruning never drops a record that the 120-turn
// average still needs. A longer window means raising this too.
constexpr int32_t kKeptTurns = 120;
constexpr std::array<int32_t, 3> kWindows = {30, 60, 120};

// Both ends count: at turn 200 the result is 81, keeping turns 81 to 200, 120 in all. Through turn
// 120 it stays at 1.
int32_t OldestKeptTurn(int32_t allTurn) { return std::max(allTurn - (kKeptTurns - 1), 1); }

// A share rounded to 2 decimals (halves to even) in its shortest form: "33.33", "50", "12.5".
std::string ShareText(double share) { return ShortestText(RoundHalfEven(share, 2)); }
}  // namespace

void War::CleanupOldDamage() {
    const int32_t m = OldestKeptTurn(AllTurn);
    std::erase_if(damageHistory, [m](const DamageRecord& r) { return r.Turn < m; });
}

// Maps each hero area to its percentage of the total, then its raw sum. Records older than the
// kept span are skipped here too, so the answer does not depend on CleanupOldDamage having run. A
// total of zero returns an empty map instead of dividing by it.
std::map<int32_t, std::pair<double, double>> War::GetRecentDamageStats() const {
    std::map<int32_t, std::pair<double, double>> out;
    if (damageHistory.empty() || AllTurn <= 0) return out;
    const int32_t m = OldestKeptTurn(AllTurn);
    std::map<int32_t, double> sums;
    double total = 0;
    for (const DamageRecord& r : damageHistory) {
        if (r.Turn < m) continue;
        sums[r.ID] += r.DMG;
        total += r.DMG;
    }
    if (total <= 0) return out;
    for (const auto& [area, s] : sums) out[area] = {s / total * 100, s};
    return out;
}

void War::UpdateRecentAverageDamage() {
    if (AllTurn <= 0) return;
    GameData& d = gameData;
    for (size_t i = 0; i < kWindows.size(); ++i) {
        const int32_t W = kWindows[i];
        double sum = 0;
        bool any = false;
        for (const DamageRecord& r : damageHistory) {
            if (r.SkillBuff || r.Turn < AllTurn - W + 1 || r.Turn > AllTurn) continue;
            sum += r.DMG;
            any = true;
        }
        // The sum is spread over the whole window even in a younger battle: 3000 damage by turn 10
        // gives 100 for the 30-turn window.
        const double average = any ? sum / W : 0;
        if (average > d.DamageRecordData[i]) d.DamageRecordData[i] = average;
    }
}

void War::ShowDamageRecord() {
    const GameData& d = gameData;
    const auto stats = GetRecentDamageStats();
    std::vector<std::pair<int32_t, std::pair<double, double>>> rows(stats.begin(), stats.end());
    // Largest share first; equal shares keep the map's ascending area order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    std::string text = "近120秒伤害统计（不包括点击伤害）\n";
    for (const auto& [area, share] : rows) {
        text += MainStats::HeroJob(d.HeroSet[static_cast<size_t>(area)]) + " " +
                ShareText(share.first) + "%  " + help.ShowNum(share.second) + "\n";
    }
    help.GetHelp(text);
}

}  // namespace tq
