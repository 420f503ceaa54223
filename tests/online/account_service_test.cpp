// The game's account client against the real account service over HTTPS on loopback, with its
// accounts in each store: the answers a player sees, and the faults of a service that
// misbehaves. Each fault ends in its
// message, never grants a buff unless the count dropped by exactly one, and never stops the
// frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "loopback_service.h"
#include "test_postgres.h"
#include "online/net_answers.h"
#include "online/online_texts.h"
#include "platform/desktop/curl_https_client.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using Fault = testing::LoopbackService::Fault;
using Clock = std::chrono::steady_clock;

constexpr const char* kDevice = "0123456789abcdef";
constexpr const char* kNetworkPopup = "网络连接失败，或者土豆服务器崩了";
constexpr const char* kMismatchPopup = "网络数据与本地数据不匹配，或土豆服务器崩了，可以尝试关闭广告界面后重试";

platform::CurlHttpsClient::Options AccountServiceTestClient(const testing::LoopbackService& service) {
    platform::CurlHttpsClient::Options o;
    o.caFile = service.Certificates().caFile;
    o.connectTimeoutMs = 1000;
    o.totalTimeoutMs = 3000;
    return o;
}

// A new game that reaches the service through the client, as the player's device.
void StartOnline(testing::TestGame& t, platform::CurlHttpsClient& client, const testing::LoopbackService& service,
                 platform::FixedDeviceIdentity& device) {
    auto& online = t.env.platform.online;
    online.https = &client;
    online.webHost = service.Host();
    online.device = &device;
    t.game->Apply(cmd::CloseAllowMenu{});
    t.game->Apply(cmd::NewGame{});
    t.game->Apply(cmd::CloseTeach{});
}

class AccountServiceTest : public ::testing::TestWithParam<testing::StoreKind> {
protected:
    AccountServiceTest() { StartOnline(t, client, service, device); }

    static platform::CurlHttpsClient::Options ClientOptions(const std::string& caFile) {
        platform::CurlHttpsClient::Options o;
        o.caFile = caFile;
        o.connectTimeoutMs = 1000;
        o.totalTimeoutMs = 1500;
        return o;
    }

    struct Wait {
        int frames = 0;
        double longestFrame = 0;  // seconds of wall time
    };
    // Runs frames of the game until its requests are answered (or 10 s of wall time pass).
    Wait RunUntilAnswered() {
        Wait w;
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            const auto start = Clock::now();
            t.env.clock.Advance(10'000'000 / 60);
            t.game->Frame(1.0 / 60);
            ++w.frames;
            w.longestFrame = std::max(w.longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            if (client.InFlight() == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(client.InFlight(), 0u) << "no answer within 10 s";
        return w;
    }
    void LogIn(const std::string& name) {
        net().ShowLoginMenu();
        net().Do登录(name);
    }
    void AsLoggedIn(int32_t uses) {
        d().UserName = "玩家";
        net().Login = true;
        net().VIPtimes = uses;
    }

    Net& net() { return t.game->net; }
    GameData& d() { return t.data(); }
    const HelpScreen::Popup& popup() { return t.game->help.screen.popup; }

    testing::TempDir dir;
    testing::LoopbackService service{dir.path(), {}, testing::NewStore(GetParam(), dir.path())};
    platform::CurlHttpsClient client{ClientOptions(service.Certificates().caFile)};
    platform::FixedDeviceIdentity device{kDevice};
    testing::TestGame t;
};

TEST_P(AccountServiceTest, AnAccountLogsInChecksAndSpendsItsUses) {
    service.Store().Put("玩家", kDevice, 3);
    LogIn("玩家");
    RunUntilAnswered();
    EXPECT_TRUE(net().Login);
    EXPECT_EQ(net().VIPtimes, 3);
    EXPECT_EQ(net().screen.LoginMSG, "已登录，剩余免广告次数3");

    // The ad menu's check shows the ad-free button; spending a use grants the time buff.
    d().ADAllow = true;
    t.game->adBuff.外部资本介入();
    RunUntilAnswered();
    ASSERT_TRUE(t.game->adBuff.screen.NOAD);
    EXPECT_EQ(t.game->adBuff.screen.NOADTxt, "剩余3次");
    net().Do消耗次数();
    RunUntilAnswered();
    EXPECT_EQ(net().VIPtimes, 2);
    EXPECT_EQ(d().ADBuff, 7200);
    EXPECT_EQ(popup().text, "获得了7200秒外部资本加成");
    EXPECT_EQ(service.Store().Uses("玩家", kDevice), 2);
}

TEST_P(AccountServiceTest, AnotherDevicesLoginIsRefusedWithTheServicesSentence) {
    service.Store().Put("玩家", "fedcba9876543210", 3);
    LogIn("玩家");
    RunUntilAnswered();
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(net().screen.LoginMSG, "登录失败：用户名与设备识别号不符");
}

TEST_P(AccountServiceTest, AUseSpentElsewhereIsNotGrantedHere) {
    service.Store().Put("玩家", kDevice, 0);
    AsLoggedIn(1);  // the client still believes in one use
    net().Do消耗次数();
    RunUntilAnswered();
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_EQ(popup().text, kMismatchPopup);
    EXPECT_EQ(net().VIPtimes, 1);
}

TEST_P(AccountServiceTest, QueryValuesOutsideTheServicesRulesAreRefusedUnread) {
    service.Store().Put("x' OR '1'='1", kDevice, 9);  // stored as a literal name
    LogIn("x' OR '1'='1");
    RunUntilAnswered();
    EXPECT_FALSE(net().Login);
    EXPECT_EQ(net().screen.LoginMSG, "请求无效：用户名或设备识别号的格式不正确");
}

struct FaultCase {
    const char* what;
    Fault fault;
    bool spend;  // the spend request, else the login
    // What the player sees.
    const char* popup;     // nullptr: none
    std::string loginMsg;  // the account panel's status line
    bool slow;             // the fault takes the client's whole timeout
};

TEST_P(AccountServiceTest, EveryFaultEndsInItsMessageWithoutAGrantOrAStall) {
    const std::string garbageShown = ValidUtf8(testing::LoopbackService::kGarbage);
    const FaultCase cases[] = {
        {"a timeout", Fault::Timeout, false, kNetworkPopup, "网络连接失败", true},
        {"a slow trickle", Fault::Trickle, false, kNetworkPopup, "网络连接失败", true},
        {"HTTP 500 with a body", Fault::Error500, false, kNetworkPopup, "网络连接失败", false},
        {"garbage", Fault::Garbage, false, nullptr, garbageShown, false},
        {"a body over 64 KiB", Fault::Oversize, false, kNetworkPopup, "网络连接失败", false},
        {"a timeout while spending", Fault::Timeout, true, kNetworkPopup, "网络连接失败", true},
        {"a wrong count", Fault::WrongSpendCount, true, kMismatchPopup, "", false},
        {"garbage while spending", Fault::Garbage, true, kMismatchPopup, "", false},
        {"HTTP 500 while spending", Fault::Error500, true, kNetworkPopup, "网络连接失败", false},
    };
    service.Store().Put("玩家", kDevice, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.SetFault(c.fault);
        t.game->help.CloseHelp();
        d().ADBuff = 0;
        AsLoggedIn(3);
        net().ShowLoginMenu();
        net().screen.LoginMSG.clear();
        c.spend ? net().Do消耗次数() : net().Do登录("玩家");
        const Wait w = RunUntilAnswered();
        EXPECT_EQ(d().ADBuff, 0);
        EXPECT_EQ(popup().visible, c.popup != nullptr);
        if (c.popup) {
            EXPECT_EQ(popup().text, c.popup);
        }
        EXPECT_EQ(net().screen.LoginMSG, c.loginMsg);
        // A refused login ends the account; an unreachable one changes nothing.
        if (!c.spend) {
            EXPECT_EQ(net().Login, c.popup != nullptr);
        }
        // The frame loop went on while the answer was awaited.
        if (c.slow) {
            EXPECT_GE(w.frames, 20);
        }
        // No frame waited for the answer: a blocking request would hold one for the whole 1.5 s.
        EXPECT_LT(w.longestFrame, 1.0);
    }
    // The reasons of the failures are logged, the device identifier and the URL never.
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Info, "网络错误"));
    for (const auto& l : t.env.log.lines) {
        EXPECT_EQ(l.message.find(kDevice), std::string::npos) << l.message;
        EXPECT_EQ(l.message.find("Quellvane"), std::string::npos) << l.message;
    }
}

TEST_P(AccountServiceTest, ALoginPastTheServicesCapIsAConnectionFailure) {
    // The service's own 429, not a made-up one: one login of the account a minute.
    testing::TempDir capDir;
    account::AccountServer::Options capped;
    capped.maxLoginsPerMinute = 1;
    testing::LoopbackService strict(capDir.path(), capped, testing::NewStore(GetParam(), capDir.path()));
    platform::CurlHttpsClient strictClient(ClientOptions(strict.Certificates().caFile));
    t.env.platform.online.https = &strictClient;
    t.env.platform.online.webHost = strict.Host();
    strict.Store().Put("玩家", kDevice, 3);
    const auto run = [&] {
        const auto end = Clock::now() + std::chrono::seconds(10);
        do {
            t.game->Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (strictClient.InFlight() > 0 && Clock::now() < end);
        t.game->Frame(1.0 / 60);
    };
    LogIn("玩家");
    run();
    ASSERT_TRUE(net().Login);
    EXPECT_EQ(net().VIPtimes, 3);

    t.game->help.CloseHelp();
    LogIn("玩家");
    run();
    EXPECT_EQ(popup().text, kNetworkPopup);
    EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning,
                                   std::string(online_texts::kRequestFailed) + "HTTP status 429"));
}

TEST(AccountServiceOnPostgres, ADatabaseThatIsGoneIsAConnectionFailureAndGrantsNothing) {
    testing::TempDir dir;
    const std::string db = testing::NewPostgresDatabase();
    testing::LoopbackService service(dir.path(), {}, db);
    platform::CurlHttpsClient client(AccountServiceTestClient(service));
    platform::FixedDeviceIdentity device{kDevice};
    testing::TestGame t;
    StartOnline(t, client, service, device);
    service.Store().Put("玩家", kDevice, 3);
    t.data().UserName = "玩家";
    t.game->net.Login = true;
    t.game->net.VIPtimes = 3;
    testing::ExecSql(testing::PostgresAdminUri(), "DROP DATABASE " + db.substr(db.rfind('/') + 1) + " WITH (FORCE)");

    t.game->net.Do消耗次数();
    const auto end = Clock::now() + std::chrono::seconds(10);
    do {
        t.game->Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (client.InFlight() > 0 && Clock::now() < end);
    t.game->Frame(1.0 / 60);
    EXPECT_EQ(t.data().ADBuff, 0);
    EXPECT_EQ(t.game->net.VIPtimes, 3);
    EXPECT_EQ(t.game->help.screen.popup.text, kNetworkPopup);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning,
                                   std::string(online_texts::kRequestFailed) + "HTTP status 503"));
}

TEST_P(AccountServiceTest, TheBareSuccessStatusLogsInWithTheUsesKnownBefore) {
    service.SetFault(Fault::BareStatus);
    net().VIPtimes = 4;
    LogIn("玩家");
    RunUntilAnswered();
    EXPECT_TRUE(net().Login);
    EXPECT_EQ(net().VIPtimes, 4);
}

TEST_P(AccountServiceTest, NoServiceListeningIsAConnectionFailure) {
    const int port = service.Port();
    t.env.platform.online.webHost = "https://127.0.0.1:" + std::to_string(port == 1 ? 2 : 1);
    LogIn("玩家");
    RunUntilAnswered();
    EXPECT_EQ(popup().text, kNetworkPopup);
    EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
}

TEST_P(AccountServiceTest, APeerThatFailsVerificationIsAConnectionFailure) {
    // The system's CAs do not know the test CA; the certificate names 127.0.0.1, not localhost.
    platform::CurlHttpsClient systemCas(ClientOptions(""));
    struct Case {
        platform::HttpsClient* client;
        std::string host;
    } cases[] = {{&systemCas, service.Host()}, {&client, "https://localhost:" + std::to_string(service.Port())}};
    service.Store().Put("玩家", kDevice, 3);
    for (const auto& c : cases) {
        t.game->help.CloseHelp();
        t.env.platform.online.https = c.client;
        t.env.platform.online.webHost = c.host;
        LogIn("玩家");
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (c.client->InFlight() > 0 && Clock::now() < end) {
            t.game->Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        t.game->Frame(1.0 / 60);
        EXPECT_FALSE(net().Login) << c.host;
        EXPECT_EQ(popup().text, kNetworkPopup) << c.host;
    }
}

TEST_P(AccountServiceTest, ARequestInFlightIsCancelledWhenTheSceneReloads) {
    service.SetFault(Fault::Timeout);
    LogIn("玩家");
    t.game->Frame(1.0 / 60);
    ASSERT_EQ(client.InFlight(), 1u);
    t.Reload();
    EXPECT_EQ(client.InFlight(), 0u);
    t.game->Frame(1.0 / 60);  // nothing of the old game is called
}

TEST_P(AccountServiceTest, TheServiceAnswersOnlyItsTwoPaths) {
    std::optional<platform::HttpsResponse> got;
    for (const char* path : {"/", "/Quellvane/other.php", "/Quellvane/loginmk2.phpx"}) {
        got.reset();
        client.Get(service.Host() + path + "?username=a&ID=b", [&got](platform::HttpsResponse r) { got = r; });
        while (!got) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Not found: no answer of the service, so the client hands it over as a failure.
        EXPECT_TRUE(got->connectionFailed) << path;
        EXPECT_EQ(got->status, 404) << path;
        EXPECT_EQ(got->failure, "HTTP status 404") << path;
    }
    // A key given twice is refused.
    got.reset();
    client.Get(service.Host() + "/Quellvane/loginmk2.php?username=a&username=b&ID=c",
               [&got](platform::HttpsResponse r) { got = r; });
    while (!got) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(got->connectionFailed);
    EXPECT_EQ(got->body, "请求无效：用户名或设备识别号的格式不正确");
}

TEST_P(AccountServiceTest, OnlyAnAnswerOfStatus2xxIsRead) {
    // Every answer's body would grant 99 uses; only a 2xx one is an answer of the service.
    const struct {
        int status;
        bool read;         // handed over as an answer, not as a failed connection
        bool grants;       // the login succeeds with 99 uses
    } cases[] = {{200, true, true},   {204, true, false},  {301, false, false}, {404, false, false},
                 {429, false, false}, {500, false, false}, {503, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        service.SetStatus(c.status);
        std::optional<platform::HttpsResponse> got;
        client.Get(service.Host() + "/Quellvane/loginmk2.php?username=a&ID=b",
                   [&got](platform::HttpsResponse r) { got = r; });
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (!got && Clock::now() < end) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(got->connectionFailed, !c.read) << got->failure;
        if (c.read) {
            EXPECT_EQ(got->status, c.status);
        } else {
            EXPECT_EQ(got->body, "");
            EXPECT_EQ(got->failure, "HTTP status " + std::to_string(c.status));
        }

        // Through the account client.
        t.game->help.CloseHelp();
        d().UserName.clear();
        net().Login = false;
        net().VIPtimes = 3;
        t.env.log.lines.clear();
        LogIn("玩家");
        RunUntilAnswered();
        EXPECT_EQ(net().Login, c.grants);
        EXPECT_EQ(net().VIPtimes, c.grants ? 99 : 3);
        EXPECT_EQ(d().UserName, c.grants ? "玩家" : "");
        EXPECT_EQ(popup().visible, !c.read) << popup().text;
        if (!c.read) {
            EXPECT_EQ(popup().text, kNetworkPopup);
            EXPECT_EQ(net().screen.LoginMSG, "网络连接失败");
            EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning,
                                           std::string(online_texts::kRequestFailed) + "HTTP status " +
                                               std::to_string(c.status)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountServiceTest,
                         ::testing::Values(testing::StoreKind::Sqlite, testing::StoreKind::Postgres),
                         [](const auto& info) { return testing::StoreName(info.param); });

}  // namespace
}  // namespace tq
