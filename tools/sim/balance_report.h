#pragma once
#include <cstdint>
#include <ostream>

#include "autoplay.h"
#include "session/step_observer.h"
#include "spending.h"

namespace tq::sim {

// One CSV row per minute of simulated time, for a designer who asks how far a run gets:
//   sim_seconds   the run's simulated seconds so far
//   play_time     GameData::PlayTime (seconds of play on the record; a reset keeps counting)
//   round, hard   the run number of the record and its difficulty
//   boss_level    the boss level being fought; boss_max_level the highest reached this run
//   exp           the Exp held
//   hero_levels   the sum of all hero levels; skill_levels the sum of all skill levels
//   damage_per_second   damage the bosses took over the minute (strikes and taps), per second
// and, given the policy that plays, for each currency of spending.h in its order:
//   <currency>_held, <currency>_spent, <currency>_cheapest   held at the row, what the policy
//       paid in it over the minute, and the cheapest price in it of anything listed (0: none)
//   artifact_levels (special ones included), max_artifact_level (ordinary), summon_levels,
//   hero_skill_levels, blue_magic_levels   the sums of those levels
//   start_item_level   the level of Ambition item 0 (11 offers start level 51)
//   boss_start_level   the level the run started at
class BalanceReport : public session::StepObserver {
public:
    explicit BalanceReport(std::ostream& out, const Policy* policy = nullptr);
    void AfterStep(session::Session& session) override;

private:
    std::ostream& out_;
    const Policy* policy_;
    Amounts spentAtLastRow_{};
    double nextMinute_ = 60;
    double damageAtLastRow_ = 0;
    int reloads_ = 0;  // of the session, when the last row was written
};

}  // namespace tq::sim
