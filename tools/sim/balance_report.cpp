/*
 * Turns a running session into CSV: the constructor writes the header and AfterStep adds a row
 * when the simulated clock reaches the next minute mark. Levels, holdings and cheapest prices are
 * read as they stand at that step, while damage and spending are differences from totals kept
 * since the previous row. The policy's columns appear in header and rows only when a policy was
 * given, so both places must keep the same columns in the same order.
 */
#include "balance_report.h"

#include <algorithm>
#include <numeric>

#include "cheapest_prices.h"

#include "session/session.h"

namespace tq::sim {

BalanceReport::BalanceReport(std::ostream& out, const Policy* policy) : out_(out), policy_(policy) {
    out_ << "sim_seconds,play_time,round,hard,boss_level,boss_max_level,exp,hero_levels,skill_levels,"
            "damage_per_second";
    if (policy_) {
        for (const CurrencyColumn& c : kCurrencies)
            out_ << ',' << c.name << "_held," << c.name << "_spent," << c.name << "_cheapest";
        out_ << ",artifact_levels,max_artifact_level,summon_levels,hero_skill_levels,blue_magic_levels,"
                "start_item_level,boss_start_level";
    }
    out_ << '\n';
}

void BalanceReport::AfterStep(session::Session& session) {
    // The 1e-9 lets a clock summed from frame times, say 59.9999999999, count as having reached
    // 60.
    if (session.Seconds() + 1e-9 < nextMinute_) return;
    const Game& g = session.game();
    const GameData& d = g.gameData;
    // A reloaded scene counts its damage from 0 again.
    if (session.Reloads() != reloads_) damageAtLastRow_ = 0;
    reloads_ = session.Reloads();
    // A total of 5000 at the last row and 8000 now gives 3000, written below as 50 per second.
    const double damage = g.war.damageToBosses - damageAtLastRow_;
    damageAtLastRow_ = g.war.damageToBosses;
    const int64_t heroLevels = std::accumulate(d.HeroLv.begin(), d.HeroLv.end(), int64_t{0});
    int64_t skillLevels = 0;
    for (const auto* levels : {&d.SkillLv0, &d.SkillLv1, &d.SkillLv2})
        skillLevels = std::accumulate(levels->begin(), levels->end(), skillLevels);
    // 17 digits let a double be read back exactly; the caller's precision is restored after the
    // row.
    const auto old = out_.precision(17);
    out_ << nextMinute_ << ',' << d.PlayTime << ',' << d.Round << ',' << d.Hard << ',' << d.BossLv << ','
         << d.BossMaxLv << ',' << d.Exp << ',' << heroLevels << ',' << skillLevels << ',' << damage / 60;
    if (policy_) {
        const Amounts held = HeldNow(d);
        const Amounts& spent = policy_->Spent().Total();
        const Amounts cheapest = CheapestPrices(g);
        for (size_t i = 0; i < held.size(); ++i)
            out_ << ',' << held[i] << ',' << spent[i] - spentAtLastRow_[i] << ',' << cheapest[i];
        // Must follow the loop above, which still needs the previous row's totals to get the
        // minute's spending.
        spentAtLastRow_ = spent;
        auto sum = [](const auto& levels) { return std::accumulate(levels.begin(), levels.end(), int64_t{0}); };
        int64_t heroSkills = 0;
        for (const auto& row : d.HeroSkill) heroSkills += sum(row);
        const int64_t artifacts =
            sum(d.ArtifactsLv) + sum(d.UrsaMajorLv) + sum(d.ZodiacLv) + sum(d.PtolemyLv);
        out_ << ',' << artifacts << ',' << *std::max_element(d.ArtifactsLv.begin(), d.ArtifactsLv.end()) << ','
             << sum(d.SummonLv) << ',' << heroSkills << ',' << sum(d.BlueMagicLv) << ',' << d.YabouLv[0] << ','
             << d.BossStartLv;
    }
    out_ << '\n';
    out_.precision(old);
    nextMinute_ += 60;
}

}  // namespace tq::sim
