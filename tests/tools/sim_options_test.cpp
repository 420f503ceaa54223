/*
 * Checks how a list of command-line arguments turns into a SimOptions value. Parse passes the list
 * to ParseSimOptions and returns its optional result, which is empty for a refused list. The
 * accepting tests pin the parsed values and also what stays unset, for a script header or a
 * default to fill. The last test walks a table of refused lists and wants an error text with each
 * refusal.
 */
#include <gtest/gtest.h>

#include "sim_options.h"

namespace tq::sim {
namespace {

// The parser's message goes to a local string and is copied out only when the caller passed a
// pointer, so tests that expect success can leave it off. The list holds no program name.
std::optional<SimOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = ParseSimOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(SimOptionsTest, ReadsEveryOption) {
    const auto o = Parse({"--data-dir", "/tmp/x", "--state", "s.json", "--seconds", "12.5", "--dt",
                          "0.25", "--seed", "42", "--clock", "2026-06-01T08:30:00", "--save",
                          "--dump", "-", "--screen", "screen.json"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->start, StartMode::State);
    EXPECT_EQ(o->stateFile, "s.json");
    // 12.5 and 0.25 are exact in binary, so comparing the doubles with == is sound.
    EXPECT_EQ(o->seconds, 12.5);
    EXPECT_EQ(o->dt, 0.25);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_FALSE(o->noAutosave);
    ASSERT_TRUE(o->localClockTicks);
    // Ticks of 100 ns counted from the start of year 1: 739767 days and 30600 seconds make
    // 63915899400 seconds, times 10000000.
    EXPECT_EQ(*o->localClockTicks, 639'158'994'000'000'000);
    EXPECT_TRUE(o->save);
    EXPECT_EQ(o->dumpFile, "-");
    EXPECT_EQ(o->screenFile, "screen.json");
}

TEST(SimOptionsTest, ReadsTheScriptOptions) {
    const auto o = Parse({"--title", "--script", "run.txt", "--record", "out.txt", "--no-autosave"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->start, StartMode::Title);
    EXPECT_EQ(o->scriptFile, "run.txt");
    EXPECT_EQ(o->recordFile, "out.txt");
    EXPECT_TRUE(o->noAutosave);
    // A recording's header may name the start.
    const auto fromHeader = Parse({"--script", "rec.txt"});
    ASSERT_TRUE(fromHeader);
    // A list without a start option passes because it has a script; {"--seconds", "5"} below has
    // neither and is refused.
    EXPECT_EQ(fromHeader->start, StartMode::None);
}

TEST(SimOptionsTest, ReadsTheAccountServiceOptions) {
    const auto o = Parse({"--new", "--web-host", "https://127.0.0.1:8443", "--ca", "ca.pem"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->webHost, "https://127.0.0.1:8443");
    EXPECT_EQ(o->caFile, "ca.pem");
    EXPECT_FALSE(Parse({"--new"})->webHost);
}

TEST(SimOptionsTest, ReadsTheBalanceRunOptions) {
    const auto o = Parse({"--new", "--autoplay", "--report", "run.csv"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->reportFile, "run.csv");
    EXPECT_FALSE(Parse({"--new"})->autoplay);
    EXPECT_EQ(Parse({"--new"})->resetAfter, 0);  // never resets
    EXPECT_EQ(Parse({"--new", "--autoplay", "--reset-after", "300"})->resetAfter, 300);
    // A policy by name plays by itself; without one the simple policy plays.
    EXPECT_EQ(o->policy, "simple");
    const auto whole = Parse({"--new", "--policy", "whole", "--reset-after", "600"});
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->autoplay);
    EXPECT_EQ(whole->policy, "whole");
    EXPECT_EQ(Parse({"--new", "--policy", "idle"})->policy, "idle");
}

// Empty optionals keep "not given" apart from a given value, so a recording's header can supply
// the seed, the clock or the frame time.
TEST(SimOptionsTest, LeavesUnsetWhatAHeaderOrTheDefaultsFill) {
    const auto o = Parse({"--new"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, ".");
    EXPECT_FALSE(o->seconds);
    EXPECT_FALSE(o->dt);
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->save);
    EXPECT_FALSE(o->localClockTicks);
}

TEST(SimOptionsTest, RefusesBadArguments) {
    // In the last group, 1 s at a frame time of 1e-300 would need 1e300 frames. 1e12 s at 60 s a
    // frame is only about 1.7e10 frames, but the clock would advance 1e19 ticks, past the signed
    // 64-bit limit of about 9.2e18.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--seconds", "5"},
        {"--new", "--continue"},
        {"--title", "--new"},
        {"--new", "--script"},
        {"--new", "--state", "x"},
        {"--new", "--seconds"},
        {"--new", "--seconds", "-1"},
        {"--new", "--seconds", "ten"},
        {"--new", "--dt", "0"},
        {"--new", "--dt", "nan"},
        {"--new", "--seed", "-3"},
        {"--new", "--seed", "99999999999"},
        {"--new", "--clock", "2026-06-01"},
        {"--new", "--clock", "2026-06-01T08:30:00Z"},
        {"--new", "--verbose"},
        {"--new", "--web-host", "http://127.0.0.1:8443"},
        {"--new", "--web-host", "https://host/path"},
        {"--new", "--ca"},
        {"--new", "--report"},
        // The autoplay presses the buttons itself.
        {"--new", "--autoplay", "--script", "run.txt"},
        // A reset after a stall is the autoplay's, and the stall lasts some time.
        {"--new", "--reset-after", "300"},
        {"--new", "--autoplay", "--reset-after", "0"},
        {"--new", "--autoplay", "--reset-after", "-5"},
        {"--new", "--autoplay", "--reset-after", "soon"},
        // Only the policies there are, and a policy plays without a script.
        {"--new", "--policy", "greedy"},
        {"--new", "--policy"},
        {"--policy", "whole", "--script", "run.txt"},
        // More frames than a 64-bit count holds, or a clock run past its 64-bit ticks.
        {"--new", "--seconds", "1e300"},
        {"--new", "--seconds", "1e12", "--dt", "60"},
        {"--new", "--dt", "1e-300", "--seconds", "1"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tq::sim
