// The account service as the program runs it: two processes on one PostgreSQL database spending
// one account at once, one of them killed half-way; and a process's signals.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "account_rules.h"
#include "account_server.h"
#include "account_store.h"
#include "service_process.h"
#include "support/test_platform.h"
#include "test_certificates.h"
#include "test_postgres.h"

namespace tq {
namespace {

constexpr const char* kDevice = "0123456789abcdef";
constexpr int kUses = 3000;
constexpr int kClients = 16;

httplib::Result Get(int port, const std::string& caFile, const std::string& path) {
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(caFile.c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    return client.Get(path.c_str());
}

std::string SpendPath() { return std::string(account::AccountServer::kSpendPath) + "?username=玩家&ID=" + kDevice; }

class AccountInstancesTest : public ::testing::Test {
protected:
    AccountInstancesTest() {
        // A client writing to the killed instance is told so by its write, not by SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        const std::string add = std::string(TOMEQUEST_ACCOUNT_SERVICE_PATH) + " --db '" + db + "' add 玩家 " + kDevice +
                                " " + std::to_string(kUses) + " >/dev/null";
        EXPECT_EQ(std::system(add.c_str()), 0) << add;
    }
    std::vector<std::string> Args() const {
        return {"--db", db, "--cert", certs.certFile, "--key", certs.keyFile, "--max-requests-per-minute", "0",
                "--max-logins-per-minute", "0", "--threads", "8"};
    }

    struct Spent {
        std::mutex mutex;
        std::vector<int> counts;  // every count a spend was answered with
        int failures = 0;         // requests without an answer of the service
    };
    // kClients clients spend the account until it has no uses left, each on one instance and on
    // the other once its own stops answering. `onGrant` sees the number of grants after each.
    void SpendAll(const int (&ports)[2], Spent& spent, const std::function<void(size_t)>& onGrant) {
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                int instance = c % 2;
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
                httplib::SSLClient* client = nullptr;
                std::unique_ptr<httplib::SSLClient> owned;
                const auto connect = [&] {
                    owned = std::make_unique<httplib::SSLClient>("127.0.0.1", ports[instance]);
                    owned->set_ca_cert_path(certs.caFile.c_str());
                    owned->enable_server_certificate_verification(true);
                    owned->set_connection_timeout(2);
                    owned->set_read_timeout(5);
                    owned->set_keep_alive(true);
                    owned->set_tcp_nodelay(true);
                    client = owned.get();
                };
                connect();
                while (std::chrono::steady_clock::now() < end) {
                    const auto r = client->Get(SpendPath().c_str());
                    if (!r || r->status != 200) {
                        std::lock_guard lock(spent.mutex);
                        ++spent.failures;
                        instance = 1 - instance;
                        connect();
                        continue;
                    }
                    if (r->body == account::kNoUsesLeft) return;
                    size_t grants = 0;
                    {
                        std::lock_guard lock(spent.mutex);
                        spent.counts.push_back(std::stoi(r->body));
                        grants = spent.counts.size();
                    }
                    if (onGrant) onGrant(grants);
                }
                ADD_FAILURE() << "client " << c << " did not finish";
            });
        for (auto& t : clients) t.join();
    }

    testing::TempDir dir;
    const std::string db = testing::NewPostgresDatabase();
    const testing::TestCertificates certs = testing::MakeTestCertificates(dir.path());
};

TEST_F(AccountInstancesTest, TwoInstancesOnOneDatabaseGrantEachUseOnce) {
    testing::ServiceProcess a(dir.path(), "a", Args()), b(dir.path(), "b", Args());
    const int ports[2] = {a.Port(), b.Port()};
    Spent spent;
    SpendAll(ports, spent, nullptr);

    ASSERT_EQ(spent.counts.size(), static_cast<size_t>(kUses));
    EXPECT_EQ(spent.failures, 0);
    const std::set<int> distinct(spent.counts.begin(), spent.counts.end());
    EXPECT_EQ(distinct.size(), spent.counts.size());
    EXPECT_EQ(*distinct.begin(), 0);
    EXPECT_EQ(*distinct.rbegin(), kUses - 1);
    EXPECT_EQ(account::OpenAccountStore(db, 1)->Uses("玩家", kDevice), 0);
}

TEST_F(AccountInstancesTest, AnInstanceKilledHalfWayLosesNoAcknowledgedSpend) {
    testing::ServiceProcess a(dir.path(), "a", Args()), b(dir.path(), "b", Args());
    const int ports[2] = {a.Port(), b.Port()};
    const auto store = account::OpenAccountStore(db, 1);
    Spent spent;
    std::once_flag killed;
    std::optional<int32_t> leftAfterKill;
    int lowestBeforeKill = kUses;
    SpendAll(ports, spent, [&](size_t grants) {
        if (grants < kUses / 3) return;
        std::call_once(killed, [&] {
            a.Signal(SIGKILL);
            EXPECT_EQ(a.Wait(10), 128 + SIGKILL);
            {
                std::lock_guard lock(spent.mutex);
                lowestBeforeKill = *std::min_element(spent.counts.begin(), spent.counts.end());
            }
            leftAfterKill = store->Uses("玩家", kDevice);
        });
    });

    // Every count answered before the kill is in the database: it holds no more than the
    // lowest of them.
    ASSERT_TRUE(leftAfterKill);
    EXPECT_LE(*leftAfterKill, lowestBeforeKill);
    EXPECT_GT(spent.failures, 0) << "the kill met no request";
    // No use granted twice, none below zero; only spends cut off unanswered by the kill (one
    // per client at most) may be taken without a grant.
    const std::set<int> distinct(spent.counts.begin(), spent.counts.end());
    EXPECT_EQ(distinct.size(), spent.counts.size());
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LT(*distinct.rbegin(), kUses);
    EXPECT_GE(spent.counts.size(), static_cast<size_t>(kUses - kClients));
    EXPECT_EQ(store->Uses("玩家", kDevice), 0);
}

TEST(AccountProcess, SighupReadsTheCertificateAgainAndSigtermEndsCleanly) {
    testing::TempDir dir;
    const auto certs = testing::MakeTestCertificates(dir.path());
    const std::string db = dir.path() + "/accounts.db";
    testing::ServiceProcess service(dir.path(), "service",
                                    {"--db", db, "--cert", certs.certFile, "--key", certs.keyFile});
    const auto health = Get(service.Port(), certs.caFile, account::AccountServer::kHealthPath);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);

    const std::string other = dir.path() + "/other";
    std::filesystem::create_directory(other);
    const auto next = testing::MakeTestCertificates(other);
    std::filesystem::copy_file(next.certFile, certs.certFile, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(next.keyFile, certs.keyFile, std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(Get(service.Port(), next.caFile, account::AccountServer::kHealthPath)) << "read before the signal";
    service.Signal(SIGHUP);
    for (int i = 0; i < 500 && service.Output().find("certificate reloaded") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto login = Get(service.Port(), next.caFile, SpendPath());
    ASSERT_TRUE(login) << service.Output();
    EXPECT_EQ(login->body, account::kNoSuchAccount);

    service.Signal(SIGTERM);
    EXPECT_EQ(service.Wait(10), 0) << service.Output();
    // The access log names the spend by its path and the device by its tag alone.
    const std::string out = service.Output();
    EXPECT_NE(out.find(std::string(account::AccountServer::kSpendPath) + " 200"), std::string::npos) << out;
    EXPECT_NE(out.find("device=" + account::DeviceTag(kDevice)), std::string::npos) << out;
    EXPECT_EQ(out.find(kDevice), std::string::npos) << out;
}

}  // namespace
}  // namespace tq
