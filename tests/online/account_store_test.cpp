// The accounts in each store: the same rules, whichever database keeps them.
#include "account_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "account_rules.h"
#include "support/test_platform.h"
#include "test_postgres.h"

namespace tq::account {
namespace {

using tq::testing::StoreKind;

class AccountStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    tq::testing::TempDir dir;
    const std::string db = tq::testing::NewStore(GetParam(), dir.path());
    std::unique_ptr<AccountStore> opened = OpenAccountStore(db, 8);
    AccountStore& store = *opened;
};

TEST_P(AccountStoreTest, AnAccountIsANameBoundToOneDevice) {
    store.Put("玩家", "dev1", 3);
    EXPECT_EQ(store.Uses("玩家", "dev1"), 3);
    EXPECT_EQ(store.Uses("玩家", "dev2"), std::nullopt);
    EXPECT_EQ(store.Uses("别人", "dev1"), std::nullopt);
    store.Put("玩家", "dev2", 5);  // updated: rebound and refilled
    EXPECT_EQ(store.Uses("玩家", "dev1"), std::nullopt);
    EXPECT_EQ(store.Uses("玩家", "dev2"), 5);
    // Kept by the store: opened again, as a second service process would.
    const auto again = OpenAccountStore(db, 1);
    EXPECT_EQ(again->Uses("玩家", "dev2"), 5);
}

TEST_P(AccountStoreTest, SpendingTakesOneUseAndNeverGoesBelowNone) {
    store.Put("a", "d", 1);
    int32_t left = -1;
    EXPECT_EQ(store.SpendOne("a", "d", left), AccountStore::Spend::Spent);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(store.SpendOne("a", "d", left), AccountStore::Spend::NoUsesLeft);
    EXPECT_EQ(store.SpendOne("a", "x", left), AccountStore::Spend::NoSuchAccount);
    EXPECT_EQ(store.Uses("a", "d"), 0);
}

TEST_P(AccountStoreTest, ManySpendsAtOnceTakeEachUseOnce) {
    store.Put("a", "d", 100);
    std::vector<std::thread> threads;
    std::atomic<int> spent{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            int32_t left = 0;
            for (int k = 0; k < 20; ++k)
                if (store.SpendOne("a", "d", left) == AccountStore::Spend::Spent) ++spent;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(spent, 100);
    EXPECT_EQ(store.Uses("a", "d"), 0);
}

TEST_P(AccountStoreTest, NamesAreValuesNeverSql) {
    store.Put("x'); DROP TABLE accounts; --", "d", 2);
    EXPECT_EQ(store.Uses("x'); DROP TABLE accounts; --", "d"), 2);
    EXPECT_EQ(store.Uses("' OR '1'='1", "d"), std::nullopt);
    int32_t left = 0;
    EXPECT_EQ(store.SpendOne("' OR 1=1 --", "d", left), AccountStore::Spend::NoSuchAccount);
}

TEST_P(AccountStoreTest, TablesOfANewerServiceAreRefused) {
    store.Put("a", "d", 1);
    tq::testing::ExecSql(db, "UPDATE account_schema SET version = " + std::to_string(AccountStore::kSchemaVersion + 1));
    try {
        OpenAccountStore(db, 1);
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("newer service"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return tq::testing::StoreName(info.param); });

TEST(SqliteAccountStore, AFileOfTheFirstServiceKeepsItsAccounts) {
    // The first service made the accounts table alone, without a version.
    tq::testing::TempDir dir;
    const std::string file = dir.path() + "/accounts.db";
    tq::testing::ExecSql(file,
                         "CREATE TABLE accounts (username TEXT PRIMARY KEY NOT NULL, device TEXT NOT NULL,"
                         " uses INTEGER NOT NULL CHECK (uses >= 0));"
                         "INSERT INTO accounts VALUES ('玩家', 'dev', 7)");
    const auto store = OpenAccountStore(file);
    EXPECT_EQ(store->Uses("玩家", "dev"), 7);
    int32_t left = 0;
    EXPECT_EQ(store->SpendOne("玩家", "dev", left), AccountStore::Spend::Spent);
    EXPECT_EQ(left, 6);
}

// The connections of the database `uri` names ended by the server, as a restart or a
// network fault ends them.
void DropConnections(const std::string& uri) {
    const std::string admin = tq::testing::PostgresAdminUri();
    const std::string ofIt = " FROM pg_stat_activity WHERE datname = '" + uri.substr(uri.rfind('/') + 1) + "'";
    tq::testing::ExecSql(admin, "SELECT count(pg_terminate_backend(pid))" + ofIt);
    // The server ends them a moment later.
    for (int i = 0; i < 500 && tq::testing::ExecSql(admin, "SELECT count(*)" + ofIt) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(tq::testing::ExecSql(admin, "SELECT count(*)" + ofIt), "0");
}

TEST(PostgresAccountStore, ALostConnectionIsOpenedAgainButASpendOnItIsNotRepeated) {
    const std::string db = tq::testing::NewPostgresDatabase();
    const auto store = OpenAccountStore(db, 1);
    store->Put("a", "d", 5);

    // A login is read again on a new connection, without a failure.
    DropConnections(db);
    EXPECT_EQ(store->Uses("a", "d"), 5);

    // A spend whose connection was lost may have been done, so it is not run again: it fails,
    // and the caller answers a failed connection, never a count.
    DropConnections(db);
    int32_t left = -1;
    EXPECT_THROW(store->SpendOne("a", "d", left), StoreUnavailable);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(store->Uses("a", "d"), 5);  // this one never reached the server
    EXPECT_EQ(store->SpendOne("a", "d", left), AccountStore::Spend::Spent);
    EXPECT_EQ(left, 4);
}

TEST(PostgresAccountStore, ADatabaseThatIsGoneFailsAsUnavailableAfterTheRetries) {
    const std::string db = tq::testing::NewPostgresDatabase();
    const auto store = OpenAccountStore(db, 2);
    store->Put("a", "d", 5);
    const std::string name = db.substr(db.rfind('/') + 1);
    tq::testing::ExecSql(tq::testing::PostgresAdminUri(), "DROP DATABASE " + name + " WITH (FORCE)");
    EXPECT_THROW(store->Uses("a", "d"), StoreUnavailable);
    int32_t left = 0;
    EXPECT_THROW(store->SpendOne("a", "d", left), StoreUnavailable);
    EXPECT_FALSE(store->Healthy());
    // Nothing listening at all: refused when opened, naming the reason.
    try {
        OpenAccountStore("postgresql://tomequest@127.0.0.1:1/none", 1);
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot connect"), std::string::npos) << e.what();
    }
}

TEST(AccountRules, QueryValuesAreShortAndPlain) {
    for (const char* good : {"a", "玩家_01", "user.name@host", "A-Z", "abcdefghijklmnopqrstuvwxyz012345"})
        EXPECT_TRUE(IsUserName(good)) << good;
    // The last name is 33 characters long, one more than the longest accepted above; \xE7\x8E is a
    // three-byte UTF-8 character cut short.
    for (const char* bad : {"", "a b", "a'b", "a\"b", "a;b", "a%b", "a\nb", "abcdefghijklmnopqrstuvwxyz0123456",
                            "\xE7\x8E", "😀", "ａ"})
        EXPECT_FALSE(IsUserName(bad)) << bad;
    EXPECT_TRUE(IsDeviceId("0123456789abcdef"));
    EXPECT_FALSE(IsDeviceId(""));
    EXPECT_FALSE(IsDeviceId(std::string(65, 'a')));
    EXPECT_FALSE(IsDeviceId("ab/cd"));
    // The whole text must be a number: 3x is refused rather than read as 3.
    EXPECT_EQ(ReadUses("12"), 12);
    EXPECT_EQ(ReadUses("-1"), std::nullopt);
    EXPECT_EQ(ReadUses("1000001"), std::nullopt);
    EXPECT_EQ(ReadUses("3x"), std::nullopt);
    EXPECT_EQ(LoginSucceeded(12), " 登录成功 12");
}

}  // namespace
}  // namespace tq::account
