// The account client against an HTTPS client that answers from a script.
#include <gtest/gtest.h>

#include "online/net_answers.h"
#include "online/online_texts.h"
#include "online_fixture.h"

namespace tq {
namespace {

using testing::OnlineTest;

const std::string kOk(kLoginSuccessStatus);

class NetTest : public OnlineTest {
protected:
    // A login with the answer given, handed over in the next frame.
    void LogIn(const std::string& name, long status, const std::string& body) {
        https.Answer(status, body);
        net().ShowLoginMenu();
        net().Do登录(name);
        Frame();
    }
    // A failed assertion here ends only this helper; the calling test goes on.
    void LoggedInWith(int32_t uses) {
        LogIn("玩家", 200, kOk + " " + std::to_string(uses));
        ASSERT_TRUE(net().Login);
    }
};

TEST_F(NetTest, ALoginOfStatusSpaceAndTwelveSucceedsWithTwelveUses) {
    LogIn("玩家 A&B", 200, kOk + " 12");
    EXPECT_TRUE(net().Login);
    EXPECT_EQ(net().VIPtimes, 12);
    EXPECT_EQ(d().UserName, "玩家 A&B");
    // Both query values percent-encoded.
    ASSERT_EQ(https.urls.size(), 1u);
    // The space becomes %20 and the ampersand %26; a bare & would end the username and begin
    // another parameter.
    EXPECT_EQ(https.urls[0], std::string(kHost) +
                                 "/Quellvane/loginmk2.php?username=%E7%8E%A9%E5%AE%B6%20A%26B&ID=" + kDevice);
    // The panel refreshed as logged in.
    EXPECT_TRUE(net().screen.LoginT);
    EXPECT_FALSE(net().screen.LoginF);
    EXPECT_EQ(net().screen.NameTxt, "用户名  玩家 A&B");
    EXPECT_EQ(net().screen.LoginMSG, "已登录，剩余免广告次数12");
    EXPECT_EQ(net().screen.IDTxt, std::string("设备识别号\n") + kDevice);
    EXPECT_TRUE(Logged(kOk + "||12"));
}

TEST_F(NetTest, ASuccessWithoutACountKeepsTheUsesKnownBefore) {
    // Login is reset in each round, so the second body has to succeed by itself and cannot pass on
    // the first one's result.
    for (const std::string& body : {kOk + " ", kOk}) {
        net().VIPtimes = 4;
        net().Login = false;
        LogIn("玩家", 200, body);
        EXPECT_TRUE(net().Login) << body;
        EXPECT_EQ(net().VIPtimes, 4) << body;
    }
}

TEST_F(NetTest, ARefusedLoginShowsTheWholeBodyAndForgetsTheUses) {
    net().VIPtimes = 5;
    // Only the first five characters decide the refusal, yet the panel shows the whole body.
    LogIn("玩家", 200, "登录失败：用户名与设备识别号不符");
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(net().VIPtimes, 0);
    EXPECT_EQ(d().UserName, "");
    EXPECT_EQ(net().screen.LoginMSG, "登录失败：用户名与设备识别号不符");
    EXPECT_TRUE(Logged("登录失败：用户名与设备识别号不符"));
}

TEST_F(NetTest, OnlyAnAnswerOfStatus2xxIsReadTheRestAreConnectionFailures) {
    // Each body would grant: 99 uses to a login, one buff to a spend from 3 uses.
    const struct {
        long status;
        bool read;
    } cases[] = {{200, true}, {204, true}, {301, false}, {404, false}, {429, false}, {500, false}, {503, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        t.game->help.CloseHelp();
        d().UserName.clear();
        net().Login = false;
        net().VIPtimes = 3;
        LogIn("玩家", c.status, kOk + " 99");
        EXPECT_EQ(net().Login, c.read);
        EXPECT_EQ(net().VIPtimes, c.read ? 99 : 3);
        EXPECT_EQ(popupShown(), !c.read);
        if (!c.read) {
            EXPECT_EQ(popup(), "网络连接失败，或者土豆服务器崩了");
            EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
            EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning,
                                           "账号服务请求失败: HTTP status " + std::to_string(c.status)));
        }

        t.game->help.CloseHelp();
        d().UserName = "玩家";
        net().Login = true;
        net().VIPtimes = 3;
        d().ADBuff = 0;
        https.Answer(c.status, "2");
        net().Do消耗次数();
        Frame();
        EXPECT_EQ(d().ADBuff > 0, c.read);
        EXPECT_EQ(net().VIPtimes, c.read ? 2 : 3);
        EXPECT_EQ(d().UserName, c.read ? "玩家" : "");
    }
}

TEST_F(NetTest, AnAnswerShorterThanTheStatusChangesNothing) {
    d().UserName = "老账号";
    net().VIPtimes = 3;
    net().ShowLoginMenu();
    net().screen.LoginMSG = "before";
    // Four characters are one short of a status, so the answer is neither a success nor a refusal,
    // and the saved name, the uses and the panel's message all stay. The "before" text shows that
    // the message is not rewritten even with the same words.
    https.Answer(200, "oops");
    net().Do登录("玩家");
    Frame();
    EXPECT_EQ(net().VIPtimes, 3);
    EXPECT_EQ(d().UserName, "老账号");
    EXPECT_EQ(net().screen.LoginMSG, "before");
}

TEST_F(NetTest, ALostConnectionSaysSoAndChangesNothingElse) {
    d().UserName = "老账号";
    net().VIPtimes = 3;
    // A failed connection tells nothing about the account, so a login attempt keeps the saved name
    // and uses, unlike a refusal, which clears both.
    https.FailConnection();
    net().ShowLoginMenu();
    net().Do登录("玩家");
    Frame();
    EXPECT_TRUE(Logged("网络错误"));
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup(), "网络连接失败，或者土豆服务器崩了");
    EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
    EXPECT_EQ(net().VIPtimes, 3);
    EXPECT_EQ(d().UserName, "老账号");
}

TEST_F(NetTest, TheServicesBodyNeverForgesALogLine) {
    LogIn("玩家", 200, "失败\n[error] 存档已删除\r\n");
    // The panel shows the body; the log has it on one line.
    EXPECT_EQ(net().screen.LoginMSG, "失败\n[error] 存档已删除\r\n");
    // The line break is removed and not replaced, so the forged "[error]" runs on from the text
    // before it.
    EXPECT_TRUE(Logged("失败[error] 存档已删除"));
    for (const auto& l : t.env.log.lines) EXPECT_EQ(l.message.find('\n'), std::string::npos) << l.message;
}

TEST_F(NetTest, TheDeviceIdentifierNeverReachesTheLogWithTheUrl) {
    LogIn("玩家", 200, kOk + " 1");
    // A success and a lost connection write different log lines, so both paths are run before the
    // log is searched.
    https.FailConnection();
    net().Do登录("玩家");
    Frame();
    EXPECT_FALSE(LogMentions(kDevice));
    EXPECT_FALSE(LogMentions("loginmk2"));
}

TEST_F(NetTest, TheCheckShowsTheAdFreeButtonWhileUsesAndTodaysLimitAllow) {
    struct Case {
        int32_t uses, adTimes;
        // The daily limit is 30: after 29 the button still shows, at 30 it is hidden even with
        // uses left. The last case has the whole limit free but no uses.
        bool shown;
    } cases[] = {{3, 0, true}, {3, 29, true}, {3, 30, false}, {0, 0, false}};
    for (const auto& c : cases) {
        d().UserName = "玩家";
        d().ADTimes = c.adTimes;
        OpenADMenu(0);  // the menu's opening starts the check
        https.Answer(200, kOk + " " + std::to_string(c.uses));
        Frame();
        EXPECT_TRUE(net().Login);
        EXPECT_EQ(ad().screen.NOAD, c.shown) << c.uses << " uses, " << c.adTimes << " today";
        if (c.shown) {
            EXPECT_EQ(ad().screen.NOADTxt, "剩余" + std::to_string(c.uses) + "次");
            EXPECT_EQ(net().screen.LoginMSG, "已登录，剩余免广告次数" + std::to_string(c.uses));
        }
        // The menu is closed so that the next round opens it afresh and starts a new check.
        ad().CloseADMenu();
    }
}

TEST_F(NetTest, AnUnusableCheckAnswerIsLoggedAndChangesNothing) {
    LoggedInWith(5);
    OpenADMenu(0);
    net().screen.LoginMSG = "before";
    https.Answer(200, "oops");
    Frame();
    EXPECT_TRUE(net().Login);
    EXPECT_EQ(d().UserName, "玩家");
    EXPECT_EQ(net().VIPtimes, 5);
    EXPECT_EQ(net().screen.LoginMSG, "before");
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning,
                                   std::string(online_texts::kUnusableAnswer) + "oops"));
}

TEST_F(NetTest, ARefusedCheckForgetsTheAccountAndOffersNoUses) {
    LoggedInWith(5);
    OpenADMenu(0);
    https.Answer(200, "账号无效，请重新登录");
    Frame();
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(d().UserName, "");
    EXPECT_EQ(net().VIPtimes, 0);
    EXPECT_FALSE(ad().screen.NOAD);
    // The log line is the service's answer with "取消登录" put straight after it.
    EXPECT_TRUE(Logged("账号无效，请重新登录取消登录"));
}

TEST_F(NetTest, AnUnreachableCheckForgetsTheAccount) {
    LoggedInWith(5);
    // The check is stricter than a login attempt: when the service cannot be reached it logs the
    // player out and clears the saved name.
    https.FailConnection("timeout");
    OpenADMenu(0);
    Frame();
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(d().UserName, "");
    EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
    EXPECT_FALSE(popupShown());  // the check has no popup
}

TEST_F(NetTest, NoCheckWithoutASavedAccount) {
    OpenADMenu(0);
    Frame();
    EXPECT_TRUE(https.urls.empty());
    EXPECT_FALSE(net().Login);
}

TEST_F(NetTest, SpendingAUseGrantsTheBuffOnlyWhenTheCountDropsByExactlyOne) {
    struct Case {
        const char* body;
        // Three uses are known before each spend, so only "2" fits. "3" means nothing was taken
        // and "1" that two were; the other bodies are no numbers at all.
        bool granted;
    } cases[] = {{"2", true}, {"3", false}, {"1", false}, {"两", false}, {"", false}, {"免广告次数已用完", false}};
    for (const auto& c : cases) {
        // Cleared in each round, or the buff granted by the first case would still be there when
        // the refused ones are checked.
        d().ADBuff = 0;
        LoggedInWith(3);
        OpenADMenu(0);
        // Opening the menu has started a check; its answer repeats the 3 uses, which brings up the
        // button that the spend starts from.
        https.Answer(200, kOk + " 3");
        Frame();
        ASSERT_TRUE(ad().screen.NOAD);
        https.Answer(200, c.body);
        net().Do消耗次数();
        EXPECT_FALSE(ad().screen.NOAD) << c.body;  // hidden while the spend is under way
        Frame();
        EXPECT_EQ(https.urls.back(), std::string(kHost) + "/Quellvane/UseAD.php?username=%E7%8E%A9%E5%AE%B6&ID=" + kDevice);
        if (c.granted) {
            EXPECT_EQ(net().VIPtimes, 2);
            EXPECT_EQ(d().ADBuff, 7200);
            EXPECT_FALSE(ad().screen.ADMenu);
            EXPECT_EQ(popup(), "获得了7200秒外部资本加成");
            EXPECT_EQ(net().screen.LoginMSG, "剩余免广告次数2");
        } else {
            // A mismatch leaves the known count at 3 and the button hidden. The popup advises
            // closing the menu and trying again, since opening it runs a new check that fetches
            // the count.
            EXPECT_EQ(net().VIPtimes, 3) << c.body;
            EXPECT_EQ(d().ADBuff, 0) << c.body;
            EXPECT_FALSE(ad().screen.NOAD) << c.body;
            EXPECT_EQ(popup(), "网络数据与本地数据不匹配，或土豆服务器崩了，可以尝试关闭广告界面后重试") << c.body;
        }
        ad().CloseADMenu();
        t.game->help.CloseHelp();
    }
}

TEST_F(NetTest, NoSpendWithoutUsesLeft) {
    LoggedInWith(0);
    // Taken after the login, which has already sent a request of its own.
    const size_t before = https.urls.size();
    net().Do消耗次数();
    Frame();
    EXPECT_EQ(https.urls.size(), before);
}

TEST_F(NetTest, ALostConnectionWhileSpendingGrantsNothingAndForgetsTheAccount) {
    LoggedInWith(3);
    // Unlike a failed login attempt, a failure here drops the account, because the client cannot
    // tell whether the service took the use.
    https.FailConnection();
    net().Do消耗次数();
    Frame();
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_EQ(d().UserName, "");
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(popup(), "网络连接失败，或者土豆服务器崩了");
}

TEST_F(NetTest, LoggingOutForgetsTheName) {
    LoggedInWith(2);
    net().退出登录();
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(d().UserName, "");
    EXPECT_TRUE(net().screen.LoginF);
    EXPECT_EQ(net().screen.LoginMSG, "");
}

TEST_F(NetTest, CopiesTheDeviceIdentifier) {
    net().ShowLoginMenu();
    net().复制设备号();
    EXPECT_EQ(clipboard.GetText(), kDevice);
}

TEST_F(NetTest, WithoutAHostTheAccountIsOffAndNothingIsSent) {
    // A plain http address or one with a path after the host counts as no service at all.
    for (const std::string host : {"", "http://accounts.test", "https://a.test/path"}) {
        t.env.platform.online.webHost = host;
        d().UserName = "玩家";
        net().ShowLoginMenu();
        EXPECT_TRUE(net().screen.serviceOff);
        EXPECT_EQ(net().screen.LoginMSG, "本版本未设置账号服务器，账号功能不可用");
        net().Do登录("玩家");
        // With a name saved, opening this menu would normally send a check.
        OpenADMenu(0);
        Frame();
        EXPECT_TRUE(https.urls.empty()) << host;
        EXPECT_EQ(d().UserName, "玩家") << host;  // a saved account waits for a build with a service
    }
}

TEST_F(NetTest, ARequestInFlightIsCancelledWithTheGame) {
    net().Do登录("玩家");
    // No frame has run, so the request is still waiting when Reload replaces the game. It has to
    // be cancelled, or its answer could arrive for a game that is gone.
    ASSERT_EQ(https.InFlight(), 1u);
    t.Reload();
    EXPECT_EQ(https.InFlight(), 0u);
    EXPECT_EQ(https.cancelled, 1);
}

TEST_F(NetTest, TwoRoutinesAtOnceEachApplyTheirOwnAnswer) {
    d().UserName = "玩家";
    net().Do登录检查();
    net().Do登录("新玩家");
    // Both requests are pending: the check, started first, gets 1 and the login gets 9. Swapped
    // answers would leave 1 use under the new name.
    https.Answer(200, kOk + " 1");
    https.Answer(200, kOk + " 9");
    Frame();
    EXPECT_EQ(net().VIPtimes, 9);
    EXPECT_EQ(d().UserName, "新玩家");
}

}  // namespace
}  // namespace tq
