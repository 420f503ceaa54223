#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "session/session.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// The seconds of absence a popup of the offline credit reports.
int AwaySeconds(const std::string& popup) {
    std::smatch m;
    const std::regex pattern("你离开了([0-9]+)秒");
    return std::regex_search(popup, m, pattern) ? std::stoi(m[1]) : -1;
}

std::vector<ScriptLine> Lines(std::initializer_list<std::pair<double, Command>> list) {
    std::vector<ScriptLine> out;
    for (const auto& [t, c] : list) out.push_back({t, c, 0});
    return out;
}

TEST(OfflineReplay, TwoReturnsWithinOneSecondCreditEachAbsenceOnce) {
    testing::TestPlatform env;
    session::Session session(env.platform, env.clock, 1, {});
    Game& g = session.game();
    ASSERT_TRUE(session.Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(session.Apply(cmd::NewGame{}));
    ASSERT_TRUE(session.Apply(cmd::CloseTeach{}));
    g.gameData.DamageRecordData = {400, 400, 400, 0, 0};  // some Exp for every second away
    const double perSecond = g.main.每秒离线经验();
    ASSERT_GT(perSecond, 0);

    // Away 100 s, back, and away again at once (before the clock's next one-second step) for
    // 30 s, back.
    const auto lines = Lines({{2, cmd::Pause{}}, {102, cmd::Resume{}}, {102, cmd::Pause{}}, {132, cmd::Resume{}}});
    session.Run(lines, 102);
    const int first = AwaySeconds(g.help.screen.popup.text);
    EXPECT_GE(first, 100);
    EXPECT_LE(first, 101);
    const double afterFirst = g.gameData.Exp;
    EXPECT_DOUBLE_EQ(afterFirst, perSecond * first);

    session.Run(lines, 132);
    const int second = AwaySeconds(g.help.screen.popup.text);
    EXPECT_GE(second, 30);
    EXPECT_LE(second, 31);
    EXPECT_DOUBLE_EQ(g.gameData.Exp, afterFirst + perSecond * second);  // not 100 s more again
}

}  // namespace
}  // namespace tq
