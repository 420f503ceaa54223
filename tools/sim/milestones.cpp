/*
 * Reads the CSV report of a run back into milestones and sums up many runs. ReadMilestones finds
 * its columns by name, then goes through the rows once, noting the play time at which each
 * milestone first holds and counting the minutes each currency was short. WriteSummary and
 * PrintSpread take the results paired with their seeds, the first as one CSV row per run, the
 * second as text with medians over the runs. Milestones and currencies are matched by position
 * throughout, in the order of kMilestones and kCurrencies.
 */
#include "milestones.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "core/double_text.h"
#include "spending.h"

namespace tq::sim {

namespace {

// Empty cells in the middle are kept, but one after a final comma is not: "a,,b" gives three cells
// and "a,b," gives two. An empty line gives none.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

double Number(const std::string& text) {
    double v = 0;
    ReadDouble(text.data(), text.data() + text.size(), v);
    return v;
}

// Rounds to hundredths, so 1.23456 becomes 1.23; a milestone that was not reached gives an empty
// cell rather than 0, which would read as reached at once.
std::string Hours(const std::optional<double>& h) { return h ? ShortestText(std::round(*h * 100) / 100) : ""; }

// Takes a copy because it sorts. The list must not be empty, which both callers check first. {4,
// 1, 3} gives 3 and {1, 2, 3, 10} gives 2.5.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::optional<RunMilestones> ReadMilestones(std::istream& csv, std::string& error) {
    std::string line;
    if (!std::getline(csv, line)) {
        error = "the report is empty";
        return std::nullopt;
    }
    const auto header = Cells(line);
    // Gives -1 for a missing name; the check of `complete` has to come before any result is used
    // as an index.
    auto column = [&](std::string_view name) -> int {
        const auto at = std::find(header.begin(), header.end(), name);
        return at == header.end() ? -1 : static_cast<int>(at - header.begin());
    };
    const int playTime = column("play_time"), round = column("round"), hard = column("hard"),
              bossMax = column("boss_max_level"), summons = column("summon_levels"),
              artifacts = column("artifact_levels"), maxArtifact = column("max_artifact_level"),
              heroSkills = column("hero_skill_levels");
    std::array<int, kCurrencies.size()> held{}, cheapest{};
    bool complete = playTime >= 0 && round >= 0 && hard >= 0 && bossMax >= 0 && summons >= 0 && artifacts >= 0 &&
                    maxArtifact >= 0 && heroSkills >= 0;
    for (size_t i = 0; i < kCurrencies.size(); ++i) {
        held[i] = column(std::string(kCurrencies[i].name) + "_held");
        cheapest[i] = column(std::string(kCurrencies[i].name) + "_cheapest");
        complete = complete && held[i] >= 0 && cheapest[i] >= 0;
    }
    if (!complete) {
        error = "the report has no policy columns (run it with --autoplay)";
        return std::nullopt;
    }
    RunMilestones m;
    std::array<bool, kCurrencies.size()> everHeld{};
    std::array<int64_t, kCurrencies.size()> shortMinutes{};
    // Resets are told from the round of the first row, so a run that starts from a record already
    // at round 7 has its first reset at round 8.
    std::optional<double> firstRound;
    while (std::getline(csv, line)) {
        const auto cells = Cells(line);
        // A row of another length, such as one cut off when a run was stopped, is left out and
        // does not count as a minute.
        if (cells.size() != header.size()) continue;
        ++m.minutes;
        auto at = [&](int c) { return Number(cells[static_cast<size_t>(c)]); };
        const double hours = at(playTime) / 3600;
        // Only the first row that meets the condition sets the time; later rows cannot move it,
        // even if the condition stops holding in between.
        auto reach = [&](size_t milestone, bool reached) {
            if (reached && !m.hours[milestone]) m.hours[milestone] = hours;
        };
        if (!firstRound) firstRound = at(round);
        const bool normal = at(hard) == 0;
        // The numbers are positions in kMilestones, so a milestone added or moved there must be
        // added or moved here too.
        reach(0, at(round) > *firstRound);
        reach(1, normal && at(bossMax) >= 100);
        reach(2, normal && at(bossMax) >= 200);
        reach(3, normal && at(bossMax) >= 300);
        reach(4, normal && at(bossMax) >= 500);
        reach(5, !normal);
        reach(6, !normal && at(bossMax) >= 100);
        reach(7, at(summons) > 0);
        reach(8, at(artifacts) > 0);
        reach(9, at(heroSkills) > 0);
        reach(10, at(maxArtifact) >= 50);
        for (size_t i = 0; i < kCurrencies.size(); ++i) {
            const double h = at(held[i]), price = at(cheapest[i]);
            // Once a currency has been held it counts from then on, so a holding spent down to 0
            // is still short. Minutes before the first holding, or with nothing for sale in it,
            // are not.
            everHeld[i] = everHeld[i] || h > 0;
            if (everHeld[i] && price > 0 && h < price) ++shortMinutes[i];
        }
    }
    m.shortMinutes.assign(shortMinutes.begin(), shortMinutes.end());
    // The comparison is strict, so on a tie the currency that comes first in kCurrencies is named,
    // and with no short minutes the name stays empty.
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        if (shortMinutes[i] > m.bottleneckMinutes) {
            m.bottleneckMinutes = shortMinutes[i];
            m.bottleneck = std::string(kCurrencies[i].name);
        }
    return m;
}

void WriteSummary(std::ostream& csv, const std::vector<std::pair<uint32_t, RunMilestones>>& runs) {
    csv << "seed";
    for (auto name : kMilestones) csv << ',' << name << "_hours";
    csv << ",bottleneck,bottleneck_minutes,minutes";
    for (const CurrencyColumn& c : kCurrencies) csv << ',' << c.name << "_short_minutes";
    csv << '\n';
    for (const auto& [seed, m] : runs) {
        csv << seed;
        for (const auto& h : m.hours) csv << ',' << Hours(h);
        csv << ',' << m.bottleneck << ',' << m.bottleneckMinutes << ',' << m.minutes;
        // Relies on shortMinutes having one entry per currency, as ReadMilestones leaves it;
        // otherwise the row would not match the header.
        for (int64_t n : m.shortMinutes) csv << ',' << n;
        csv << '\n';
    }
}

void PrintSpread(std::ostream& out, const std::vector<std::pair<uint32_t, RunMilestones>>& runs) {
    out << "milestone (hours of play)      reached  median     lowest     highest\n";
    for (size_t k = 0; k < kMilestones.size(); ++k) {
        std::vector<double> reached;
        for (const auto& [seed, m] : runs)
            if (m.hours[k]) reached.push_back(*m.hours[k]);
        std::string line(kMilestones[k]);
        // 31 is the width of the heading before "reached"; a longer milestone name would be cut.
        line.resize(31, ' ');
        out << line << reached.size() << '/' << runs.size();
        if (!reached.empty()) {
            const auto [lo, hi] = std::minmax_element(reached.begin(), reached.end());
            out << "    " << Hours(Median(reached)) << "    " << Hours(*lo) << "    " << Hours(*hi);
        }
        out << '\n';
    }
    // How long each currency was short, as a median share of the runs' minutes.
    out << "held below its cheapest purchase (median share of the minutes):";
    for (size_t i = 0; i < kCurrencies.size(); ++i) {
        std::vector<double> shares;
        // A run without rows has no share to give and would divide by 0, so it is passed over. 30
        // short minutes of 120 give 0.25, printed as 25%.
        for (const auto& [seed, m] : runs)
            if (m.minutes > 0 && i < m.shortMinutes.size())
                shares.push_back(static_cast<double>(m.shortMinutes[i]) / static_cast<double>(m.minutes));
        const double share = shares.empty() ? 0 : Median(shares);
        if (share > 0) out << ' ' << kCurrencies[i].name << ' ' << std::lround(share * 100) << '%';
    }
    out << '\n';
    std::map<std::string, int> named;
    for (const auto& [seed, m] : runs)
        if (!m.bottleneck.empty()) ++named[m.bottleneck];
    // The map is sorted by name and max_element returns the first of equals, so a tie goes to the
    // name that sorts first.
    const auto most = std::max_element(named.begin(), named.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != named.end())
        out << "bottleneck: " << most->first << " (held below its cheapest purchase longest in " << most->second
            << " of " << runs.size() << " runs)\n";
}

}  // namespace tq::sim
