// The account service's answers to pages of other origins (the browser build), on each store:
// only the origins it was started with may read them, preflight included.
#include <gtest/gtest.h>
#include <httplib.h>

#include "account_rules.h"
#include "account_server.h"
#include "loopback_service.h"
#include "test_postgres.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// The one allowed page the refused cases differ from by a single part: an origin is scheme, host
// and port together, so port 9090 or https on the same address counts as another origin.
constexpr const char* kPage = "http://127.0.0.1:8080";
constexpr const char* kLogin = "/Quellvane/loginmk2.php?username=player1&ID=0123456789abcdef";

account::AccountServer::Options Origins(std::vector<std::string> origins) {
    account::AccountServer::Options o;
    o.allowedOrigins = std::move(origins);
    return o;
}

class AccountCorsTest : public ::testing::TestWithParam<testing::StoreKind> {
protected:
    // Any method but "GET" is sent as OPTIONS. Each call opens its own connection and verifies the
    // service against its test CA. The result is empty when no response arrived, so callers assert
    // it before reading a status or header.
    httplib::Result Send(const std::string& method, const std::string& path, httplib::Headers headers) {
        httplib::SSLClient client("127.0.0.1", service.Port());
        client.set_ca_cert_path(service.Certificates().caFile.c_str());
        client.enable_server_certificate_verification(true);
        return method == "GET" ? client.Get(path.c_str(), headers) : client.Options(path.c_str(), headers);
    }

    // Declared before the service on purpose: members are built in order and destroyed in reverse,
    // so the directory is there before the service is made from its path and outlives it.
    testing::TempDir dir;
    testing::LoopbackService service{dir.path(), Origins({kPage, "https://game.example:8443"}),
                                     testing::NewStore(GetParam(), dir.path())};
};

TEST_P(AccountCorsTest, AnAllowedPageMayReadTheAnswer) {
    service.Store().Put("player1", "0123456789abcdef", 4);
    // Two origins, so that the header must repeat the origin that asked: a fixed first entry of
    // the list or a "*" would fail one of the rounds.
    for (const char* origin : {kPage, "https://game.example:8443"}) {
        const auto r = Send("GET", kLogin, {{"Origin", origin}});
        ASSERT_TRUE(r) << origin;
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), origin);
        // Vary tells caches that the answer depends on Origin, so a copy made for one page is not
        // handed to another.
        EXPECT_EQ(r->get_header_value("Vary"), "Origin");
        EXPECT_EQ(r->body, account::LoginSucceeded(4));
    }
}

TEST_P(AccountCorsTest, OtherPagesAndPlainClientsGetNoCorsHeader) {
    struct Case {
        const char* name;
        httplib::Headers headers;
    };
    // No account is stored in this test, so these logins cannot succeed, yet the status stays 200:
    // neither a refused login nor a foreign origin shows in it.
    const Case cases[] = {
        {"another origin", {{"Origin", "http://127.0.0.1:9090"}}},
        {"another scheme", {{"Origin", "https://127.0.0.1:8080"}}},
        {"the null origin", {{"Origin", "null"}}},
        {"no origin (the desktop's libcurl)", {}},
    };
    for (const auto& c : cases) {
        const auto r = Send("GET", kLogin, c.headers);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, 200) << c.name;  // answered; only a browser withholds it
        EXPECT_FALSE(r->has_header("Access-Control-Allow-Origin")) << c.name;
    }
}

TEST_P(AccountCorsTest, PreflightIsAnsweredForAllowedPagesOnlyAndOnlyForGet) {
    struct Case {
        const char* name;
        const char* path;
        const char* origin;
        const char* method;
        int status;
    };
    // An allowed origin alone is not enough: the method must be GET (else 403) and the path one of
    // the service's (else 404). Each refused row breaks one of these conditions and keeps the
    // others.
    const Case cases[] = {
        {"login from the page", "/Quellvane/loginmk2.php", kPage, "GET", 204},
        {"spend from the page", "/Quellvane/UseAD.php", kPage, "GET", 204},
        {"another origin", "/Quellvane/loginmk2.php", "http://evil.example", "GET", 403},
        {"a method the service has not", "/Quellvane/UseAD.php", kPage, "POST", 403},
        {"a path the service has not", "/Quellvane/other.php", kPage, "GET", 404},
    };
    for (const auto& c : cases) {
        // A browser names the method it means to use in Access-Control-Request-Method; the request
        // itself is always OPTIONS.
        const auto r = Send("OPTIONS", c.path, {{"Origin", c.origin}, {"Access-Control-Request-Method", c.method}});
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, c.status) << c.name;
        if (c.status == 204) {
            EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), c.origin) << c.name;
            EXPECT_EQ(r->get_header_value("Access-Control-Allow-Methods"), "GET") << c.name;
        } else {
            EXPECT_FALSE(r->has_header("Access-Control-Allow-Origin")) << c.name;
        }
    }
}

// Runs every TEST_P above once per store, with the store's name as the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Stores, AccountCorsTest,
                         ::testing::Values(testing::StoreKind::Sqlite, testing::StoreKind::Postgres),
                         [](const auto& info) { return testing::StoreName(info.param); });

TEST(AccountOriginTest, OnlyPlainPageOriginsAreTaken) {
    for (const char* good : {"http://127.0.0.1:8080", "https://game.example", "https://[::1]:8443", "http://localhost"})
        EXPECT_TRUE(account::IsPageOrigin(good)) << good;
    for (const char* bad : {"*", "null", "127.0.0.1:8080", "ftp://host", "https://host/", "https://host/path",
                            "https://host:port", "https://", "http://a b"})
        EXPECT_FALSE(account::IsPageOrigin(bad)) << bad;
}

}  // namespace
}  // namespace tq
