// What keeps the account service up among many players: the caps on requests and logins, the
// caps on a request's size, the health check, the access log, a certificate replaced while it
// serves and a stop that finishes the answers under way.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <regex>
#include <thread>

#include "account_rules.h"
#include "account_server.h"
#include "loopback_service.h"
#include "support/test_platform.h"
#include "test_postgres.h"

namespace tq {
namespace {

using Options = account::AccountServer::Options;
constexpr const char* kDevice = "0123456789abcdef";

std::string Login(const std::string& user) {
    return std::string(account::AccountServer::kLoginPath) + "?username=" + user + "&ID=" + kDevice;
}
std::string Spend(const std::string& user) {
    return std::string(account::AccountServer::kSpendPath) + "?username=" + user + "&ID=" + kDevice;
}

// Zero switches a cap off, so Limits(5, 0) tries the request cap alone and Limits(0, 3) the login
// cap alone.
Options Limits(int requests, int logins) {
    Options o;
    o.maxRequestsPerMinute = requests;
    o.maxLoginsPerMinute = logins;
    return o;
}

// A client of `service` that trusts `caFile` (its own test CA unless given).
httplib::Result Get(testing::LoopbackService& service, const std::string& path, httplib::Headers headers = {},
                    const std::string& caFile = "") {
    // A new client for each call means a new TLS handshake, so the certificate tests see the pair
    // the service presents now and not one from a connection kept open.
    httplib::SSLClient client("127.0.0.1", service.Port());
    client.set_ca_cert_path((caFile.empty() ? service.Certificates().caFile : caFile).c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    return client.Get(path.c_str(), headers);
}

TEST(AccountLimits, AnAddressPastItsRequestsOfAMinuteGets429UntilTheMinuteEnds) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path(), Limits(5, 0));
    service.Store().Put("a", kDevice, 3);
    // Rounds 0, 2 and 4 ask for a path that does not exist and rounds 1 and 3 log in, which makes
    // five requests in all. The sixth, the spend below, is the first past the cap.
    for (int i = 0; i < 5; ++i) {
        const auto r = Get(service, i % 2 ? Login("a") : "/none");  // every path counts
        ASSERT_TRUE(r);
        EXPECT_NE(r->status, 429) << i;
    }
    const auto capped = Get(service, Spend("a"));
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->status, 429);
    // The advice is the full length of the window in seconds. The test does not wait for it; the
    // reopening is checked on RateLimit with made-up times.
    EXPECT_EQ(capped->get_header_value("Retry-After"), "60");
    EXPECT_EQ(service.Store().Uses("a", kDevice), 3);  // the capped spend took nothing
    // The health check is not counted, so a balancer polling it never locks itself out.
    const auto health = Get(service, account::AccountServer::kHealthPath);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

TEST(AccountLimits, AnAccountPastItsLoginsOfAMinuteGets429AndOthersDoNot) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path(), Limits(0, 3));
    service.Store().Put("a", kDevice, 3);
    service.Store().Put("b", kDevice, 3);
    // A login reports the uses and takes none, so all three answers say 3.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(service, Login("a"))->body, account::LoginSucceeded(3));
    EXPECT_EQ(Get(service, Login("a"))->status, 429);
    // Same address and same device as "a", so only the account name can keep the two counts apart.
    EXPECT_EQ(Get(service, Login("b"))->body, account::LoginSucceeded(3));
    // A spend is not a login.
    EXPECT_EQ(Get(service, Spend("a"))->body, "2");
}

TEST(AccountLimits, AWindowOpensAgainAMinuteOnAndZeroCapsNothing) {
    using Clock = account::RateLimit::Clock;
    // Times are passed in, so a minute goes by here without any waiting.
    const Clock::time_point t0{};
    account::RateLimit limit(2);
    EXPECT_TRUE(limit.Allow("x", t0));
    EXPECT_TRUE(limit.Allow("x", t0 + std::chrono::seconds(10)));
    // The calls at 0 s and 10 s fill the limit of 2, so 59 s is refused. At 60 s a whole minute
    // has passed since the first call and "x" is let in again; the refusal in between did not
    // prolong the wait.
    EXPECT_FALSE(limit.Allow("x", t0 + std::chrono::seconds(59)));
    EXPECT_TRUE(limit.Allow("y", t0 + std::chrono::seconds(59)));
    EXPECT_TRUE(limit.Allow("x", t0 + std::chrono::seconds(60)));
    account::RateLimit off(0);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(off.Allow("x", t0));
}

TEST(AccountLimits, OversizeRequestLinesAndHeadersAreRefusedUnanswered) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path());
    service.Store().Put("a", kDevice, 3);
    // The padding alone is as long as the cap, so with the path and the other parameters before it
    // the target is over the cap whatever its value. The login in front is valid, which leaves the
    // length as the only ground for refusal.
    const std::string longQuery = Login("a") + "&pad=" + std::string(account::AccountServer::kMaxTargetBytes, 'x');
    httplib::Headers many;
    // The <= makes one header more than the cap, even before those the client adds itself.
    for (size_t i = 0; i <= account::AccountServer::kMaxHeaders; ++i) many.emplace("X-H" + std::to_string(i), "v");
    httplib::Headers big;
    // Three values of 3000 bytes come to 9000. Each line stays below the library's 8 KiB, so only
    // a limit on the sum can refuse them.
    for (int i = 0; i < 3; ++i) big.emplace("X-Big" + std::to_string(i), std::string(3000, 'v'));
    struct Case {
        const char* what;
        std::string path;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"a long request target", longQuery, {}, 414},
        {"too many headers", Login("a"), many, 431},
        {"headers too large together", Login("a"), big, 431},
        {"one header line past the library's 8 KiB", Login("a"), {{"X-Huge", std::string(9000, 'v')}}, 400},
        {"a plain login still answers", Login("a"), {}, 200},
    };
    for (const auto& c : cases) {
        const auto r = Get(service, c.path, c.headers);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->status, c.status) << c.what;
        if (c.status != 200) {
            // The account exists and has uses, so a login carried out in spite of the refusal
            // would show its success text here.
            EXPECT_EQ(r->body.find(account::kLoginSuccess), std::string::npos) << c.what;
        }
    }
}

TEST(AccountHealth, TheHealthCheckFollowsTheStore) {
    testing::TempDir dir;
    const std::string db = testing::NewPostgresDatabase();
    testing::LoopbackService service(dir.path(), {}, db);
    service.Store().Put("a", kDevice, 3);
    const auto up = Get(service, account::AccountServer::kHealthPath);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    EXPECT_EQ(up->body, "ok");

    // The database name is whatever follows the last slash of the URI. FORCE ends the connections
    // the service holds, without which PostgreSQL refuses to drop a database in use; the command
    // goes through the admin URI because a session cannot drop the database it is connected to.
    testing::ExecSql(testing::PostgresAdminUri(), "DROP DATABASE " + db.substr(db.rfind('/') + 1) + " WITH (FORCE)");
    const auto down = Get(service, account::AccountServer::kHealthPath);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 503);
    // Neither a refusal nor a count: a status the game takes for a failed connection.
    for (const auto& path : {Login("a"), Spend("a")}) {
        const auto r = Get(service, path);
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->status, 503) << path;
        EXPECT_EQ(r->body, account::kStoreUnavailable) << path;
    }
}

TEST(AccountLog, ALinePerRequestWithTheDeviceOnlyAsAShortHash) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path());
    std::mutex mutex;
    std::vector<std::string> lines;
    // The callback may run on a thread of the server while the test goes on, so the lines are
    // added and read under the mutex.
    service.Server().SetRequestLog([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    service.Store().Put("玩家", kDevice, 3);
    ASSERT_TRUE(Get(service, Login("玩家")));
    ASSERT_TRUE(Get(service, "/none"));
    const auto quit = Get(service, Spend("玩家"));
    ASSERT_TRUE(quit);

    std::lock_guard lock(mutex);
    // Must stop the test on any other count: the loop below uses the line's index to read
    // `expected`, which has three entries.
    ASSERT_EQ(lines.size(), 3u);
    const std::string tag = account::DeviceTag(kDevice);
    EXPECT_EQ(tag.size(), 8u);
    // Groups: 1 the path, 2 the status, 3 the device part with its leading space. regex_match has
    // to cover the whole line, so extra text at the end fails. A query would still fit group 1,
    // but then the comparison with the bare path fails. The tail of a line without a device looks
    // like "GET /none 404 0.3ms".
    const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z GET (\S+) (\d{3}) \d+\.\dms( device=[0-9a-f]{8})?)");
    const struct {
        const char* path;
        const char* status;
        bool device;
    } expected[] = {{account::AccountServer::kLoginPath, "200", true}, {"/none", "404", false},
                    {account::AccountServer::kSpendPath, "200", true}};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, line)) << lines[i];
        EXPECT_EQ(m[1], expected[i].path);
        EXPECT_EQ(m[2], expected[i].status);
        // A group that took no part in the match compares as an empty string, which is what
        // "/none" without a device must give.
        EXPECT_EQ(m[3], expected[i].device ? " device=" + tag : "");
        // The identifier, the name and the query never in the clear.
        EXPECT_EQ(lines[i].find(kDevice), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].find("username"), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].find("玩家"), std::string::npos) << lines[i];
    }
    // One changed digit at the end gives another tag, so the tag depends on the whole identifier
    // and not just on its start.
    EXPECT_NE(account::DeviceTag("0123456789abcdee"), tag);
}

TEST(AccountCertificate, AReloadShowsTheNewPairAndABrokenOneKeepsTheOld) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path());
    service.Store().Put("a", kDevice, 3);
    // A second authority and its certificate, written over the files the service was given.
    const std::string other = dir.path() + "/other";
    std::filesystem::create_directory(other);
    const auto next = testing::MakeTestCertificates(other);
    EXPECT_FALSE(Get(service, Login("a"), {}, next.caFile)) << "the new authority is trusted before the reload";

    const auto& current = service.Certificates();
    // Kept before the next lines overwrite it: the old key is needed again below to make a pair
    // that does not match.
    std::filesystem::copy_file(current.keyFile, dir.path() + "/old.key");
    std::filesystem::copy_file(next.certFile, current.certFile, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(next.keyFile, current.keyFile, std::filesystem::copy_options::overwrite_existing);
    std::string why;
    // The reload takes no paths; it reads the files the service was started with, which is why the
    // new pair was copied over them.
    ASSERT_TRUE(service.Server().ReloadCertificate(why)) << why;
    const auto after = Get(service, Login("a"), {}, next.caFile);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body, account::LoginSucceeded(3));
    EXPECT_FALSE(Get(service, Login("a"))) << "the old authority still verifies the new pair";

    // A key of another certificate: refused, the pair before it stays.
    std::filesystem::copy_file(dir.path() + "/old.key", current.keyFile,
                               std::filesystem::copy_options::overwrite_existing);
    // The certificate file still holds the new certificate while the key file now holds the old
    // key, so the two do not fit. The last request shows that the service goes on with the pair it
    // loaded before, not with what lies on disk.
    EXPECT_FALSE(service.Server().ReloadCertificate(why));
    EXPECT_NE(why.find("does not belong"), std::string::npos) << why;
    EXPECT_TRUE(Get(service, Login("a"), {}, next.caFile));
}

TEST(AccountStop, AStopFinishesTheAnswerUnderWay) {
    testing::TempDir dir;
    testing::LoopbackService service(dir.path());
    service.Store().Put("a", kDevice, 3);
    std::atomic<bool> inHandler{false};
    // The flag is set before the sleep, so when the test sees it the request is certainly inside
    // the handler, and the 300 ms leave time for Stop() to be called meanwhile.
    service.Server().SetIntercept([&](const httplib::Request&, httplib::Response&) {
        inHandler = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return false;  // then answered as always
    });
    std::optional<httplib::Result> answer;
    // The other thread fills `answer`, so it may be read only after join().
    std::thread request([&] { answer.emplace(Get(service, Spend("a"))); });
    while (!inHandler) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    service.Server().Stop();
    request.join();
    // Two layers: the optional is filled once Get returns, while the Result inside it is true only
    // if a response arrived.
    ASSERT_TRUE(*answer) << "the request under way was dropped";
    EXPECT_EQ((*answer)->status, 200);
    // One use taken from 3: the spend was carried out in full although the stop began while it was
    // held up.
    EXPECT_EQ((*answer)->body, "2");
    EXPECT_FALSE(Get(service, Login("a"))) << "a request after the stop was taken";
}

}  // namespace
}  // namespace tq
