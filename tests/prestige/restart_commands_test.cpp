// The reset screen's commands: the time-sand button on the skill page, the drop-downs within
// their options, one confirm at a time, and the back key.
#include <gtest/gtest.h>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "restart_fixture.h"

namespace tq {
namespace {

using testing::ReStartTest;

class ReStartCommands : public ReStartTest {
protected:
    ReStartCommands() {
        g.main.MainMenuSelect(1);
        g.skillData.MenuSelect(1);
    }
    // Refused with `code`, changing nothing.
    void ExpectRefused(const Command& c, RefusalCode code) {
        const std::string before = SerializeBody(d) + DumpScreens(g).dump();
        t.env.log.lines.clear();
        const Outcome outcome = g.Apply(c);
        EXPECT_EQ(outcome.code(), code);
        EXPECT_EQ(SerializeBody(d) + DumpScreens(g).dump(), before);
        ASSERT_EQ(t.env.log.lines.size(), 1u);
        EXPECT_EQ(t.env.log.lines[0].message, "拒绝命令 " + FormatCommand(c) + "：" + outcome.refusal.text);
    }
};

TEST_F(ReStartCommands, TheTimeSandButtonOpensTheScreenOverTheMainScreen) {
    ASSERT_TRUE(g.skillData.screen.timeSandButton);
    g.skillData.MenuSelect(2);
    ExpectRefused(cmd::ShowReStartMenu{}, RefusalCode::NotShown);
    g.skillData.MenuSelect(1);
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::ReStartMenu);
    ExpectRefused(cmd::ShowReStartMenu{}, RefusalCode::OtherSurface);
    ExpectRefused(cmd::SkillLvUp{0}, RefusalCode::OtherSurface);
    // The back key closes it.
    const auto back = g.BackCommand();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Command(cmd::CloseReStartMenu{}));
    ASSERT_TRUE(g.Apply(*back));
    EXPECT_EQ(g.TopSurface(), InputSurface::Main);
}

// Below boss level 15 of a Normal run the shown button opens nothing and a confirm resets
// nothing: both are refused as locked, and the query says so beforehand.
TEST_F(ReStartCommands, BelowTheFirstResetLevelTheButtonAndTheConfirmAreLocked) {
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    d.BossLv = 14;
    EXPECT_EQ(g.Query(cmd::DoReStart{}).code(), RefusalCode::Locked);
    ExpectRefused(cmd::DoReStart{}, RefusalCode::Locked);
    EXPECT_FALSE(g.reStart.ResetRunning());
    ASSERT_TRUE(g.Apply(cmd::CloseReStartMenu{}));
    EXPECT_EQ(g.Query(cmd::ShowReStartMenu{}).code(), RefusalCode::Locked);
    ExpectRefused(cmd::ShowReStartMenu{}, RefusalCode::Locked);
}

// The summon page's actives menu has a time-sand button of its own; a reset hides both until
// skill 33 is learned again, and the sixth active icon until skill 148 is.
TEST_F(ReStartCommands, TheSummonPagesButtonOpensTheScreenToo) {
    d.GameStage = 20;  // the summon page's tab shows
    d.SkillLv1[48] = 1;
    g.main.ShowSysMenu();
    ASSERT_TRUE(g.Apply(cmd::MainMenuSelect{4}));
    ASSERT_TRUE(g.Apply(cmd::SummonMenuSelect{1}));
    ExpectRefused(cmd::ShowReStartMenu{}, RefusalCode::NotShown);
    ASSERT_TRUE(g.Apply(cmd::SummonMenuSelect{2}));
    ASSERT_TRUE(g.summon.screen.ReStartButton);
    ASSERT_TRUE(g.summon.screen.ActiveSkillIcon[5].visible);
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::ReStartMenu);
    ASSERT_TRUE(g.Apply(cmd::DoReStart{}));
    Frames(3);
    EXPECT_EQ(d.Round, 3);
    EXPECT_FALSE(g.summon.screen.ReStartButton);
    EXPECT_FALSE(g.summon.screen.ActiveSkillIcon[5].visible);
    EXPECT_FALSE(g.skillData.screen.timeSandButton);
}

TEST_F(ReStartCommands, TheDropDownsTakeOnlyWhatTheyOffer) {
    d.YabouLv[0] = 16;
    d.BossMaxLv = 300;
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    ExpectRefused(cmd::难度选择时{1}, RefusalCode::NotShown);  // Hard is not offered yet
    ExpectRefused(cmd::BossStartLvSet{3}, RefusalCode::OutOfRange);
    ASSERT_TRUE(g.Apply(cmd::BossStartLvSet{1}));
    EXPECT_EQ(r.screen.BossStartLvValue, 1);
    // Once Normal is cleared, the difficulty can change, which rebuilds the start levels.
    ASSERT_TRUE(g.Apply(cmd::CloseReStartMenu{}));
    d.GameStage = 20;
    d.YabouLv[0] = 33;
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    ASSERT_TRUE(g.Apply(cmd::难度选择时{1}));
    EXPECT_EQ(r.BossStartLvOptions, (std::vector<int64_t>{1, 51}));
    EXPECT_EQ(r.screen.BossStartLvValue, -1);
    ExpectRefused(cmd::难度选择时{2}, RefusalCode::OutOfRange);
}

TEST_F(ReStartCommands, AConfirmedResetTakesNoMoreInputUntilItEnds) {
    ASSERT_TRUE(g.Apply(cmd::ShowReStartMenu{}));
    ASSERT_TRUE(g.Apply(cmd::DoReStart{}));
    EXPECT_TRUE(r.ResetRunning());
    EXPECT_FALSE(g.BackCommand());
    ExpectRefused(cmd::DoReStart{}, RefusalCode::Busy);
    ExpectRefused(cmd::CloseReStartMenu{}, RefusalCode::Busy);
    Frames(2);
    EXPECT_FALSE(r.ResetRunning());
    EXPECT_EQ(d.Round, 3);  // one reset
    EXPECT_EQ(g.TopSurface(), InputSurface::Main);
}

}  // namespace
}  // namespace tq
