/*
 * Improves a party step by step: BetterParty starts from the record's heroes, measures every
 * single placement it allows through a StatsProbe, keeps the best one and starts again from there.
 * Since one area changes at a time, an improvement that needs two changes together is not found.
 */
#include "party_search.h"

#include <algorithm>

#include "party/hero_data.h"
#include "stats/jobs.h"
#include "stats_probe.h"

namespace tq::sim {

namespace {
// Below this a change is rounding, not a stronger party.
constexpr double kMinGain = 1e-9;

// Sets all eight areas, so a measurement does not depend on the candidate tried before it.
PartyOutput Measure(StatsProbe& probe, const Party& party) {
    return probe.Measure([&party](GameData& d) {
        for (size_t a = 1; a <= 8; ++a) d.HeroSet[a] = party[a];
    });
}
}  // namespace

Party BetterParty(const Game& game, int rounds) {
    const GameData& d = game.gameData;
    Party party{};
    for (size_t a = 1; a <= 8; ++a) party[a] = d.HeroSet[a];
    StatsProbe probe(game);
    PartyOutput current = Measure(probe, party);
    for (int round = 0; round < rounds; ++round) {
        double bestGain = kMinGain;
        Party best{};
        PartyOutput bestOutput;
        for (int32_t hero = 1; hero <= UI::HeroMax; ++hero) {
            if (d.HeroLv[static_cast<size_t>(hero)] < 1) continue;
            // Only places 1 to 8 hold heroes; a hero already among them is not tried in another
            // area.
            if (std::find(party.begin() + 1, party.begin() + 9, hero) != party.begin() + 9) continue;
            const int32_t position = 种族值(d, hero).position;
            for (int32_t area = 1; area <= 8; ++area) {
                if (!HeroData::Fits(position, HeroData::RowOf(d.Formation, area))) continue;
                Party candidate = party;
                candidate[static_cast<size_t>(area)] = hero;
                const PartyOutput out = Measure(probe, candidate);
                const double gain = Gain(current, out);
                if (gain > bestGain) bestGain = gain, best = candidate, bestOutput = out;
            }
        }
        // No change beat the threshold, so a further round would measure the same candidates
        // again.
        if (bestGain <= kMinGain) break;
        party = best;
        current = bestOutput;
    }
    return party;
}

}  // namespace tq::sim
