#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "milestones.h"
#include "support/test_platform.h"

namespace tq::sim {
namespace {

int RunSim(const std::string& args) {
    const std::string command = std::string(TOMEQUEST_SIM_PATH) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run's report as rows of named cells.
std::vector<std::map<std::string, double>> ReadReport(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, ',');) out.push_back(c);
        return out;
    };
    std::string line;
    std::getline(in, line);
    const auto header = cells(line);
    std::vector<std::map<std::string, double>> rows;
    while (std::getline(in, line)) {
        const auto values = cells(line);
        std::map<std::string, double> row;
        for (size_t i = 0; i < header.size() && i < values.size(); ++i) row[header[i]] = std::stod(values[i]);
        rows.push_back(row);
    }
    return rows;
}

std::string RunArgs(const std::string& dir, const std::string& policy, int seed, double hours, const std::string& csv) {
    return "--new --policy " + policy + " --seed " + std::to_string(seed) + " --seconds " +
           std::to_string(static_cast<int64_t>(hours * 3600)) +
           " --clock 2026-06-01T08:00:00 --no-autosave --data-dir " + dir + " --report " + csv;
}

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// The playing policies replay themselves from their seed: the same seed writes the same report
// byte for byte, another seed another one (the idle player's day below).
TEST(BalanceWorkbenchTest, EachPolicyRepeatsItsRunFromTheSeed) {
    const std::vector<std::pair<std::string, double>> policies{{"simple", 0.5}, {"whole", 0.5}};
    for (const auto& [policy, hours] : policies) {
        testing::TempDir dir;
        const std::string a = dir.path() + "/a.csv", b = dir.path() + "/b.csv", c = dir.path() + "/c.csv";
        ASSERT_EQ(RunSim(RunArgs(dir.path(), policy, 3, hours, a)), 0) << policy;
        ASSERT_EQ(RunSim(RunArgs(dir.path(), policy, 3, hours, b)), 0) << policy;
        ASSERT_EQ(RunSim(RunArgs(dir.path(), policy, 4, hours, c)), 0) << policy;
        const std::string first = ReadFile(a);
        EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 30) << policy;
        EXPECT_EQ(first, ReadFile(b)) << policy;
        EXPECT_NE(first, ReadFile(c)) << policy;
    }
}

// The idle player is away between its two sessions a day: its play time is two ten-minute
// sessions, while the offline credit of the day pays out on its return; across the Pause and
// the Resume its run repeats byte for byte.
TEST(BalanceWorkbenchTest, TheIdlePlayerPlaysTenMinutesTwiceADayAndCollectsTheNight) {
    testing::TempDir dir;
    const std::string csv = dir.path() + "/idle.csv", again = dir.path() + "/again.csv";
    ASSERT_EQ(RunSim(RunArgs(dir.path(), "idle", 1, 13, csv)), 0);
    ASSERT_EQ(RunSim(RunArgs(dir.path(), "idle", 1, 13, again)), 0);
    EXPECT_EQ(ReadFile(csv), ReadFile(again));
    const auto rows = ReadReport(csv);
    ASSERT_EQ(rows.size(), 13u * 60);
    // From 08:00 the first session; at 20:00 the second, whose first minute starts by the credit.
    EXPECT_NEAR(rows.back().at("play_time"), 1200, 60);
    const auto& beforeReturn = rows[12 * 60 - 2];  // 19:59
    const auto& afterReturn = rows[12 * 60];        // 20:01
    EXPECT_EQ(beforeReturn.at("play_time"), rows[60].at("play_time"));  // away: no play
    EXPECT_GT(afterReturn.at("exp_held") + afterReturn.at("exp_spent"), 10 * beforeReturn.at("exp_held"));
}

// The sweep's runs are separate processes, each deterministic: one job or four write the same
// reports and the same summary.
TEST(BalanceWorkbenchTest, ASweepWritesTheSameFilesWithOneJobOrFour) {
    testing::TempDir dir;
    const std::string one = dir.path() + "/one", four = dir.path() + "/four";
    const std::string args = " --policy whole --seeds 1-4 --hours 0.25 --out ";
    ASSERT_EQ(RunSim("sweep" + args + one + " --jobs 1"), 0);
    ASSERT_EQ(RunSim("sweep" + args + four + " --jobs 4"), 0);
    for (const std::string name : {"run-1.csv", "run-2.csv", "run-3.csv", "run-4.csv", "summary.csv"}) {
        const std::string file = ReadFile(one + "/" + name);
        EXPECT_FALSE(file.empty()) << name;
        EXPECT_EQ(file, ReadFile(four + "/" + name)) << name;
    }
    const std::string summary = ReadFile(one + "/summary.csv");
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 5);  // the header and a row a seed
    EXPECT_EQ(RunSim("sweep --policy nobody --out " + one), 2);
    EXPECT_EQ(RunSim("sweep --seeds 5-2 --out " + one), 2);
    EXPECT_EQ(RunSim("sweep --policy whole"), 2);  // no --out
}

// Two days of the whole-game policy on seed 1: it spends tome stones and rare currencies on
// artifacts, summons and hero skills, and once Ambition item 0 offers a higher start level,
// every reset starts above boss 1. Release only: about 12 s there.
TEST(BalanceWorkbenchTest, TwoDaysOfTheWholeGamePolicyBuyEverythingAndResetAboveBossOne) {
    if (kSanitized) GTEST_SKIP() << "48 simulated hours take minutes under the sanitizers";
    testing::TempDir dir;
    const std::string csv = dir.path() + "/whole.csv";
    ASSERT_EQ(RunSim(RunArgs(dir.path(), "whole", 1, 48, csv)), 0);
    const auto rows = ReadReport(csv);
    ASSERT_EQ(rows.size(), 48u * 60);
    const auto& last = rows.back();
    EXPECT_GT(last.at("artifact_levels"), 0);
    EXPECT_GT(last.at("summon_levels"), 0);
    EXPECT_GT(last.at("hero_skill_levels"), 0);
    int higherStarts = 0;
    for (size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].at("round") == rows[k - 1].at("round")) continue;
        // A reset: the start level item held before it decides where the new run begins.
        if (rows[k - 1].at("start_item_level") >= 11) {
            EXPECT_GE(rows[k].at("boss_start_level"), 51) << "row " << k;
            EXPECT_GT(rows[k].at("boss_level"), 1) << "row " << k;
            ++higherStarts;
        }
    }
    EXPECT_GT(higherStarts, 0);
}

// Heroes unlocked during the game start on the bench; the whole-game policy puts them into the
// party through the formation editor once the look-ahead finds them stronger there, and a run
// with those rearrangements still repeats from its seed. Seed 1 unlocks heroes 9 to 12 in its
// second run, about five hours in. Release only: a few seconds there.
TEST(BalanceWorkbenchTest, TheWholeGamePolicyPutsHeroesUnlockedLaterIntoTheParty) {
    if (kSanitized) GTEST_SKIP() << "six simulated hours take minutes under the sanitizers";
    testing::TempDir dir;
    const std::string args = RunArgs(dir.path(), "whole", 1, 6, dir.path() + "/a.csv");
    const std::string record = dir.path() + "/a.record", dump = dir.path() + "/a.json";
    ASSERT_EQ(RunSim(args + " --record " + record + " --dump " + dump), 0);
    const std::string againArgs = RunArgs(dir.path(), "whole", 1, 6, dir.path() + "/b.csv");
    ASSERT_EQ(RunSim(againArgs + " --dump " + dir.path() + "/b.json"), 0);
    EXPECT_EQ(ReadFile(dir.path() + "/a.csv"), ReadFile(dir.path() + "/b.csv"));
    EXPECT_EQ(ReadFile(dump), ReadFile(dir.path() + "/b.json"));

    const auto recordText = ReadFile(record);
    EXPECT_NE(recordText.find(" SetFormationHero "), std::string::npos);
    EXPECT_NE(recordText.find(" DoFormationSet"), std::string::npos);

    const auto state = nlohmann::json::parse(ReadFile(dump));
    const std::vector<int32_t> party = state.at("HeroSet").get<std::vector<int32_t>>();
    const std::vector<int64_t> levels = state.at("HeroLv").get<std::vector<int64_t>>();
    const GameData start;
    std::vector<int32_t> joinedLater;
    for (size_t area = 1; area <= 8; ++area) {
        const int32_t hero = party.at(area);
        if (hero <= 0) continue;
        EXPECT_GE(levels.at(static_cast<size_t>(hero)), 1) << "area " << area;
        if (std::find(start.HeroSet.begin(), start.HeroSet.end(), hero) == start.HeroSet.end()) joinedLater.push_back(hero);
    }
    EXPECT_FALSE(joinedLater.empty()) << "the party is still the starting one";
}

// The milestones of a report: the hours of play when each first came, and the currency held
// below its cheapest purchase longest (not counted before it was first held).
TEST(BalanceWorkbenchTest, MilestonesAreReadFromTheReport) {
    std::string header = "sim_seconds,play_time,round,hard,boss_max_level,summon_levels,artifact_levels,"
                         "max_artifact_level,hero_skill_levels";
    const std::vector<std::string> currencies{"exp", "ambition", "leadership", "aether", "stone1", "stone2", "stone3",
                                              "stone4", "stone5", "stone6", "stone7", "rare1", "rare2"};
    for (const auto& c : currencies) header += "," + c + "_held," + c + "_cheapest";
    // Rows: play time (s), round, hard, boss max, summons, artifacts, max artifact, hero skills,
    // then exp and ambition held/cheapest; every other currency holds 0 (never counted).
    auto row = [&](int t, int round, int hard, int boss, int summons, int artifacts, int maxArtifact, int heroSkills,
                   double exp, double expPrice, double ambition, double ambitionPrice) {
        std::string r = "0," + std::to_string(t) + "," + std::to_string(round) + "," + std::to_string(hard) + "," +
                        std::to_string(boss) + "," + std::to_string(summons) + "," + std::to_string(artifacts) + "," +
                        std::to_string(maxArtifact) + "," + std::to_string(heroSkills);
        r += "," + std::to_string(exp) + "," + std::to_string(expPrice);
        r += "," + std::to_string(ambition) + "," + std::to_string(ambitionPrice);
        for (size_t i = 2; i < currencies.size(); ++i) r += ",0,5";
        return r + "\n";
    };
    const std::string csv = header + "\n" + row(3600, 1, 0, 20, 0, 0, 0, 0, 5, 10, 0, 7) +
                            row(7200, 2, 0, 120, 0, 1, 1, 0, 50, 10, 3, 7) +
                            row(10800, 2, 0, 210, 2, 1, 50, 1, 5, 10, 3, 7) +
                            row(14400, 3, 1, 110, 2, 1, 50, 1, 50, 10, 1, 7);
    std::istringstream in(csv);
    std::string error;
    const auto m = ReadMilestones(in, error);
    ASSERT_TRUE(m) << error;
    std::map<std::string_view, std::optional<double>> hours;
    for (size_t k = 0; k < kMilestones.size(); ++k) hours[kMilestones[k]] = m->hours[k];
    EXPECT_EQ(hours["first_reset"], 2);
    EXPECT_EQ(hours["boss_100"], 2);
    EXPECT_EQ(hours["boss_200"], 3);
    EXPECT_EQ(hours["boss_300"], std::nullopt);
    EXPECT_EQ(hours["first_hard_run"], 4);
    EXPECT_EQ(hours["hard_100"], 4);
    EXPECT_EQ(hours["first_summon"], 3);
    EXPECT_EQ(hours["first_artifact"], 2);
    EXPECT_EQ(hours["artifact_level_50"], 3);
    EXPECT_EQ(hours["first_hero_skill"], 3);
    // Ambition is short in the three rows after it was first held, Exp in two.
    EXPECT_EQ(m->bottleneck, "ambition");
    EXPECT_EQ(m->bottleneckMinutes, 3);
    EXPECT_EQ(m->minutes, 4);
    ASSERT_EQ(m->shortMinutes.size(), currencies.size());
    EXPECT_EQ(m->shortMinutes[0], 2);  // exp
    EXPECT_EQ(m->shortMinutes[4], 0);  // stone1, never held

    std::istringstream bare("sim_seconds,play_time,round\n60,60,1\n");
    EXPECT_FALSE(ReadMilestones(bare, error));
}

}  // namespace
}  // namespace tq::sim
