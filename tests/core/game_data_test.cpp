/*
 * Pins down what a freshly built GameData holds, how long its arrays are and how its field list is
 * ordered, then checks the conversions between dates, tick counts and ISO text. The record tests
 * read a default-built object, so a changed starting value, array length or declaration order
 * makes them fail. The date tests go both ways, from a date or text to a number and back, and then
 * feed in text that has to be refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/date_time.h"
#include "core/game_data_fields.h"

namespace tq {
namespace {

TEST(GameDataTest, NewRecordHoldsTheStartingValues) {
    const GameData d;
    EXPECT_EQ(d.BossLv, 1);
    EXPECT_EQ(d.BossHP, 300);
    EXPECT_EQ(d.Round, 1);
    EXPECT_EQ(d.HeroSet, (Int32Array{0, 1, 6, 8, 4, 2, 5, 3, 7, 0}));
    EXPECT_EQ(d.HeroAutoMaxCost, -1);
    EXPECT_EQ(d.SkillAutoMaxCost, -1);
    EXPECT_EQ(d.AutoTeam, (Int32Array{-1, -1, -1, -1, -1}));
    EXPECT_EQ(d.RareSelect, 2);
    EXPECT_EQ(d.Set3, 1);
    EXPECT_TRUE(d.DateYMD.IsEmpty());
    EXPECT_TRUE(d.TreasureList.empty());
}

TEST(GameDataTest, ArrayLengths) {
    const GameData d;
    EXPECT_EQ(d.HeroLv.size(), 100u);
    EXPECT_EQ(d.TomeStone.size(), 20u);
    EXPECT_EQ(d.RoadLv.size(), 30u);
    EXPECT_EQ(d.ArtifactsLv.size(), 200u);
    EXPECT_EQ(d.BlueMagicLv.size(), 50u);
    EXPECT_EQ(d.UrsaMajorLv.size(), 21u);
    EXPECT_EQ(d.ZodiacLv.size(), 13u);
    EXPECT_EQ(d.PtolemyLv.size(), 30u);
    ASSERT_EQ(d.HeroSkill.size(), 41u);
    for (const auto& row : d.HeroSkill) EXPECT_EQ(row.size(), 10u);
    EXPECT_EQ(d.SummonAuto.size(), 20u);
    EXPECT_EQ(d.TreasureHave.size(), 5u);
    EXPECT_EQ(d.DamageRecordData.size(), 5u);
    ASSERT_EQ(d.Team.size(), 3u);
    for (const auto& row : d.Team) EXPECT_EQ(row.size(), 10u);
    EXPECT_EQ(d.AutoTeam.size(), 5u);
}

TEST(GameDataTest, FieldListNamesEveryFieldOnceInDeclarationOrder) {
    GameData d;
    std::vector<std::string> keys;
    // The visitor takes auto& because the fields differ in type; the keys alone are collected
    // here.
    ForEachField(d, [&](const char* key, auto&) { keys.push_back(key); });
    // Asserted rather than expected, because the indexed lookups below need a list of the full
    // length.
    ASSERT_EQ(keys.size(), static_cast<size_t>(kGameDataFieldCount));
    // A set drops duplicates, so equal sizes mean that no key occurs twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(keys.front(), "Exp");
    EXPECT_EQ(keys[18], "HeroSet");
    EXPECT_EQ(keys[58], "TreasureList");
    EXPECT_EQ(keys.back(), "Set3");
}

TEST(DateTimeTest, CivilDaysRoundTrip) {
    // Day 0 is 1 January of year 1, which puts 1970-01-01 at day 719162.
    EXPECT_EQ(DaysFromCivil({1, 1, 1}), 0);
    EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 719162);
    // Day 59 is 1 March of year 1, just past a 28-day February, and 3652058 is 9999-12-31, the
    // last day with a four-digit year.
    for (int64_t day : {0LL, 59LL, 60LL, 719162LL, 739767LL, 3652058LL})
        EXPECT_EQ(DaysFromCivil(CivilFromDays(day)), day);
    EXPECT_EQ(CivilFromDays(DaysFromCivil({2024, 2, 29})), (CivilDate{2024, 2, 29}));
}

TEST(DateTimeTest, IsoTextRoundTrips) {
    struct Case {
        const char* text;
        int64_t ticks;
        bool utc;
    };
    // A tick is 100 ns, so half a second adds 5000000 to the count and the seventh decimal adds 1.
    // A trailing Z sets the utc flag.
    const Case cases[] = {
        {"0001-01-01T00:00:00", 0, false},
        {"2026-05-10T04:01:24", 639139824840000000, false},
        {"2026-05-10T04:01:24.5Z", 639139824845000000, true},
        {"2026-05-10T04:01:24.0000001Z", 639139824840000001, true},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseIso8601(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ticks, c.ticks) << c.text;
        EXPECT_EQ(parsed->utc, c.utc) << c.text;
        // The writer has to give back the exact input, so it drops trailing zeros of the fraction
        // and leaves out the point for whole seconds.
        EXPECT_EQ(FormatIso8601(*parsed), c.text);
    }
    // An offset is folded into UTC.
    const auto shanghai = ParseIso8601("2026-05-10T12:01:24+08:00");
    ASSERT_TRUE(shanghai);
    // 12:01:24 less eight hours is 04:01:24, the same tick count as in the table above.
    EXPECT_EQ(shanghai->ticks, 639139824840000000);
    EXPECT_TRUE(shanghai->utc);
}

TEST(DateTimeTest, RejectsMalformedText) {
    for (const char* bad : {"", "2026-05-10", "2026-13-01T00:00:00", "2026-02-30T00:00:00",
                            "2026-05-10T24:00:00", "2026-05-10T04:01:24.", "2026-05-10T04:01:24Zjunk",
                            "0000-01-01T00:00:00", "2026-05-10X04:01:24"})
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

TEST(DateTimeTest, AnOffsetCannotCarryAMomentPastTheLastDay) {
    // The writer prints four-digit years; a moment past 9999-12-31 would be written as a text
    // that no reader takes back, so an accepted record would become an unloadable save.
    EXPECT_FALSE(ParseIso8601("9999-12-31T23:30:00-01:00"));
    // The lower end is guarded too: 00:30 less one hour falls before tick 0.
    EXPECT_FALSE(ParseIso8601("0001-01-01T00:30:00+01:00"));
    const auto last = ParseIso8601("9999-12-31T23:59:59.9999999Z");
    ASSERT_TRUE(last);
    EXPECT_EQ(ParseIso8601(FormatIso8601(*last)), last);
    // 22:30 plus one hour is 23:30 on the last day, still in range, so the offset alone is no
    // ground for refusal.
    const auto shifted = ParseIso8601("9999-12-31T22:30:00-01:00");
    ASSERT_TRUE(shifted);
    EXPECT_EQ(ParseIso8601(FormatIso8601(*shifted)), shifted);
}

}  // namespace
}  // namespace tq
