// The ad buffs: consent, the menus, the grants, the daily limit and the top-up's cooldown.
#include <gtest/gtest.h>

#include "online_fixture.h"
#include "persistence/save_codec.h"

namespace tq {
namespace {

using testing::OnlineTest;

class ADbuffTest : public OnlineTest {
protected:
    // A player with 1000 offline Exp a second (one damage record of 2000, Exp倍率 100, over
    // 200) who grows 2 Leadership a tick.
    void WithOfflineExp() {
        d().DamageRecordData[0] = 2000;
        t.game->main.LeaderGrow = 2;
        // Far above the 2 * 1800 = 3600 Leadership of one top-up, so the cap does not cut the
        // grant.
        t.game->main.LeaderMax = 1'000'000;
    }
    // Gives an empty text when no save exists, so a search in it fails as an ordinary expectation.
    std::string Saved() {
        const std::string path = t.env.files.DataDirectory() + "/Save/SaveDataV2.sav";
        return t.env.files.Exists(path) ? t.env.files.ReadAllText(path, 1 << 24) : "";
    }
};

TEST_F(ADbuffTest, WithoutConsentBothButtonsOnlyOpenTheConsentMenu) {
    for (int type : {0, 1}) {
        type == 0 ? ad().外部资本介入() : ad().Exp填充();
        EXPECT_TRUE(ad().screen.ADAllowMenu);
        EXPECT_FALSE(ad().screen.ADMenu);
        // Before consent, no placement may reach the ad service.
        EXPECT_TRUE(ads.registered.empty());
        // Closed so that the second button starts without a consent menu left over from the first.
        ad().CloseADAllowMenu();
    }
}

TEST_F(ADbuffTest, ConsentStartsTheAdServiceAndDeclineSaysItTakesARestart) {
    // The first press raises the consent menu, and agreeing starts the service without opening the
    // ad menu; that takes the second press below.
    ad().外部资本介入();
    ad().ADUseAllow();
    EXPECT_TRUE(d().ADAllow);
    EXPECT_FALSE(ad().screen.ADAllowMenu);
    EXPECT_TRUE(ad().screen.ADStart);
    EXPECT_TRUE(vantu().Active());
    EXPECT_EQ(popup(), "已设置同意，再次点击相关按钮即可使用广告buff功能\n你也可以在设置界面更改你的选择");

    ad().外部资本介入();
    EXPECT_TRUE(ad().screen.ADMenu);
    ad().CloseADMenu();
    // Taking the consent back in the data makes the next press ask again, which gives ADUseNOAllow
    // a menu to answer.
    d().ADAllow = false;
    ad().Exp填充();
    ad().ADUseNOAllow();
    EXPECT_FALSE(d().ADAllow);
    EXPECT_FALSE(ad().screen.ADAllowMenu);
    EXPECT_TRUE(ad().screen.ADStart);  // the service started stays so until the restart
    EXPECT_EQ(popup(), "已设置不同意，这个设置会在重启后生效\n你也可以在设置界面更改你的选择");
}

TEST_F(ADbuffTest, AContinuedGameWithConsentStartsTheAdService) {
    d().ADAllow = true;
    // The consent so far exists in memory alone; it has to be saved to survive the reload. The
    // service then starts on ContinueGame, not on the title screen.
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
    EXPECT_FALSE(t.game->adBuff.screen.ADStart);
    t.game->Apply(cmd::ContinueGame{});
    EXPECT_TRUE(t.game->adBuff.screen.ADStart);
    EXPECT_TRUE(t.game->vantuAD.Active());
}

TEST_F(ADbuffTest, OpeningTheMenuLoadsAVideoAndOffersItOnceReady) {
    OpenADMenu(0);
    EXPECT_TRUE(ad().screen.ADMenu);
    EXPECT_EQ(ad().screen.ADTitle, "外部资本介入");
    EXPECT_EQ(ad().screen.ADInf,
              "观看视频广告，1小时内，游戏每秒会进行2时刻\n这个效果最多叠加至3*7200时刻，但每3分钟最多使用2次（通过网络判定），"
              "和其他广告功能共享一天30次上限\n离线时，这个效果会转换为离线收益");
    EXPECT_EQ(ad().screen.ADUseTimesTxt, "剩余使用次数：30");
    EXPECT_EQ(vantu().screen.MSG, "加载中");
    ASSERT_EQ(ads.registered.size(), 1u);
    EXPECT_EQ(ads.registered[0], VantuAD::RewardVideoPlacementId);
    EXPECT_EQ(ads.extras[VantuAD::RewardVideoPlacementId],
              (std::map<std::string, std::string>{{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}}));
    // Readiness is asked every half second; the watch button comes with the first ready answer.
    Frames(40);
    EXPECT_FALSE(ad().screen.ADOKButton);
    EXPECT_EQ(ads.readyQueries, 1);
    ads.ready = true;
    // One query in the first 40 frames found no video; these 31 frames carry the game to the next
    // query, which finds one.
    Frames(31);
    EXPECT_TRUE(ad().screen.ADOKButton);
    // The inner panel sits somewhere in its range.
    EXPECT_GE(ad().screen.ADMenuIn.x, -80);
    EXPECT_LE(ad().screen.ADMenuIn.x, 79);
    EXPECT_GE(ad().screen.ADMenuIn.y, -150);
    EXPECT_LE(ad().screen.ADMenuIn.y, 149);
}

TEST_F(ADbuffTest, TheExpMenuSaysWhatTheTopUpGives) {
    OpenADMenu(1);
    EXPECT_EQ(ad().screen.ADTitle, "Exp填充");
    EXPECT_EQ(ad().screen.ADInf,
              "观看视频广告，获得相当于30分钟的离线Exp和领导力收益（数值与玩家强度有关），和其他广告功能共享一天30次上限和3分钟2次的网络限制");
}

TEST_F(ADbuffTest, TheTimeBuffAddsAnHourOfTicksUpToThreeHours) {
    // A grant adds 7200 ticks and stops at 3 * 7200 = 21600: 20000 + 7200 = 27200 is cut to 21600.
    // At the cap nothing is gained, yet the use still counts, so ADTimes ends at 4.
    for (const auto& [before, after] : {std::pair{0, 7200}, {7200, 14400}, {20000, 21600}, {21600, 21600}}) {
        d().ADBuff = before;
        // ADType selects what GetADBuff pays: 0 the time buff, 1 the Exp top-up. It is set
        // directly here, without opening a menu.
        ad().ADType = 0;
        ad().GetADBuff();
        EXPECT_EQ(d().ADBuff, after) << before;
        EXPECT_EQ(ad().ADClose, 1);
    }
    EXPECT_EQ(d().ADTimes, 4);
    EXPECT_EQ(d().ADAll, 4);
}

TEST_F(ADbuffTest, TheTopUpPaysHalfAnHourOfOfflineExpAndLeadership) {
    WithOfflineExp();
    const double perSecond = t.game->main.每秒离线经验();
    ASSERT_GT(perSecond, 0);
    d().LeaveTime = 1'000'000;
    d().Exp = 5;
    d().Leader = 10;
    d().ActiveSkillCD[5] = 77;
    ad().ADType = 1;
    ad().GetADBuff();
    // 1800 seconds at 1000 Exp each, on top of the 5 held, make 1,800,005.
    EXPECT_EQ(d().Exp, 5 + perSecond * 1800);
    EXPECT_EQ(ad().ADGetExp, perSecond * 1800);
    // Leadership grows by 2 for each of 1800 ticks: 10 + 3600 = 3610.
    EXPECT_EQ(d().Leader, 10 + 2 * 1800);
    EXPECT_EQ(d().ActiveSkillCD[5], 0);
    // The cooldown starts from LeaveTime as it stands at the grant.
    EXPECT_EQ(d().ADCD1, 1'000'000);
    EXPECT_EQ(ad().ADClose, 2);
    EXPECT_EQ(d().ADTimes, 1);
    // Saved at once, with the ad page showing the cooldown.
    EXPECT_NE(Saved().find("\"ADCD1\":1000000"), std::string::npos);
    EXPECT_TRUE(ad().screen.ADExpCDTxtVisible);
    // LeaveTime has not moved since the grant, so the full 300 seconds remain.
    EXPECT_EQ(ad().screen.ADExpCDTxt, "300秒后才能发动");
    EXPECT_FALSE(ad().screen.ADExpButton);
}

TEST_F(ADbuffTest, LeadershipFromTheTopUpStopsAtItsCap) {
    t.game->main.LeaderGrow = 2;
    t.game->main.LeaderMax = 100;
    d().Leader = 90;
    ad().ADType = 1;
    // Uncapped, this would reach 90 + 2 * 1800 = 3690.
    ad().GetADBuff();
    EXPECT_EQ(d().Leader, 100);
}

TEST_F(ADbuffTest, TheTopUpCoolsDownForThreeHundredSeconds) {
    d().ADAllow = true;
    d().ADCD1 = 5000;
    // The cooldown ends at 5000 + 300 = 5300, so one second is left here; at exactly 5300 the menu
    // opens again.
    d().LeaveTime = 5299;
    ad().Exp填充();
    EXPECT_FALSE(ad().screen.ADMenu);
    EXPECT_EQ(popup(), "1秒后才能发动");
    // The text and button of the ad page are brought up to date by this call, so it is repeated
    // after the time changes.
    ad().ShowADAllTimes();
    EXPECT_EQ(ad().screen.ADExpCDTxt, "1秒后才能发动");
    EXPECT_FALSE(ad().screen.ADExpButton);

    d().LeaveTime = 5300;
    ad().Exp填充();
    EXPECT_TRUE(ad().screen.ADMenu);
    ad().ShowADAllTimes();
    EXPECT_FALSE(ad().screen.ADExpCDTxtVisible);
    EXPECT_TRUE(ad().screen.ADExpButton);
}

TEST_F(ADbuffTest, TheDailyLimitLeavesTheMenuWithoutAVideo) {
    d().ADTimes = 29;
    OpenADMenu(0);
    EXPECT_EQ(ad().screen.ADUseTimesTxt, "剩余使用次数：1");
    EXPECT_TRUE(ad().ADRead);
    ad().GetADBuff();
    EXPECT_EQ(d().ADTimes, 30);
    ad().CloseADMenu();

    // A video is ready this time, so a missing watch button can be due to the limit alone.
    ads.ready = true;
    OpenADMenu(0);
    EXPECT_TRUE(ad().screen.ADMenu);
    EXPECT_EQ(ad().screen.ADUseTimesTxt, "已达到次数上限");
    EXPECT_FALSE(ad().ADRead);
    Frames(120);
    EXPECT_FALSE(ad().screen.ADOKButton);
    // No frame ran during the first opening, so the count shows that the 120 frames at the limit
    // asked for nothing.
    EXPECT_EQ(ads.readyQueries, 0);
}

TEST_F(ADbuffTest, AnAdFreeGrantIsShownAtOnceAndLeavesTheAnnouncementAlone) {
    WithOfflineExp();
    OpenADMenu(1);
    // Unlike GetADBuff, which leaves ADClose at 1 or 2, this path closes the menu and shows its
    // popup itself, leaving ADClose and ADGetExp at 0. The grant still uses up one of the day's 30
    // and is saved.
    ad().GetADBuffVIP();
    EXPECT_FALSE(ad().screen.ADMenu);
    EXPECT_EQ(popup(), "获得了" + t.game->help.ShowNum(t.game->main.每秒离线经验() * 1800) +
                           "Exp，和1800时刻的领导力\n（可能会因为自动升级迅速被消耗）");
    EXPECT_EQ(ad().ADClose, 0);
    EXPECT_EQ(ad().ADGetExp, 0);
    EXPECT_EQ(d().ADTimes, 1);
    EXPECT_NE(Saved().find("\"ADTimes\":1"), std::string::npos);
}

TEST_F(ADbuffTest, TheAdPageShowsTheTopUpsValueAndTheMainScreenTheBuff) {
    WithOfflineExp();
    ad().ShowADPage(true);
    EXPECT_EQ(ad().screen.ADExpValTxt, "Exp+" + t.game->help.ShowNum(t.game->main.每秒离线经验() * 1800));
    d().ADBuff = 10;
    // The buff was written directly, so the main screen is refreshed before its text is read.
    t.game->main.刷新显示();
    EXPECT_EQ(t.game->main.screen.ADBuffTxt, "外部资本 10");
}

TEST_F(ADbuffTest, TheTimeBuffRunsTwoTicksASecond) {
    d().ADBuff = 7200;
    const int64_t before = d().RoundTime;
    // Runs 192 frames of 1/64 s, which is 3 seconds; 1/64 is exact in binary, so no rounding error
    // builds up near a tick. Two ticks a second give 6, and each takes one from the buff: 7200 - 6
    // = 7194.
    for (int i = 0; i < 64 * 3; ++i) Frame(1.0 / 64);
    EXPECT_EQ(d().RoundTime - before, 6);
    EXPECT_EQ(d().ADBuff, 7194);
}

}  // namespace
}  // namespace tq
