/*
 * Checks the store that binds an account name to one device with a count of uses, and the rules
 * for the text values of a query. Put writes a row, Uses reads the count back or gives nullopt
 * when name and device do not match, and SpendOne takes one use and hands back the rest through
 * its last argument. Every store test works on a database file in its own temporary directory,
 * while the rules are plain functions tested without a store.
 */
#include "account_store.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "account_rules.h"
#include "support/test_platform.h"

namespace tq::account {
namespace {

class AccountStoreTest : public ::testing::Test {
protected:
    // Declared before the store, so the directory exists when the file is opened and outlives the
    // store at teardown.
    tq::testing::TempDir dir;
    AccountStore store{dir.path() + "/accounts.db"};
};

TEST_F(AccountStoreTest, AnAccountIsANameBoundToOneDevice) {
    store.Put("玩家", "dev1", 3);
    EXPECT_EQ(store.Uses("玩家", "dev1"), 3);
    EXPECT_EQ(store.Uses("玩家", "dev2"), std::nullopt);
    EXPECT_EQ(store.Uses("别人", "dev1"), std::nullopt);
    store.Put("玩家", "dev2", 5);  // updated: rebound and refilled
    EXPECT_EQ(store.Uses("玩家", "dev1"), std::nullopt);
    EXPECT_EQ(store.Uses("玩家", "dev2"), 5);
    // Kept in the file.
    AccountStore again(dir.path() + "/accounts.db");
    // A second store reads the row while the first is still open, so nothing depends on closing
    // it.
    EXPECT_EQ(again.Uses("玩家", "dev2"), 5);
}

TEST_F(AccountStoreTest, SpendingTakesOneUseAndNeverGoesBelowNone) {
    store.Put("a", "d", 1);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t left = -1;
    EXPECT_EQ(store.SpendOne("a", "d", left), AccountStore::Spend::Spent);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(store.SpendOne("a", "d", left), AccountStore::Spend::NoUsesLeft);
    EXPECT_EQ(store.SpendOne("a", "x", left), AccountStore::Spend::NoSuchAccount);
    EXPECT_EQ(store.Uses("a", "d"), 0);
}

// Eight threads make 8 * 20 = 160 attempts on 100 uses, so exactly 60 must be turned away. A read
// and write that were not one step could let two threads take the same use.
TEST_F(AccountStoreTest, ManySpendsAtOnceTakeEachUseOnce) {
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

TEST_F(AccountStoreTest, NamesAreValuesNeverSql) {
    store.Put("x'); DROP TABLE accounts; --", "d", 2);
    EXPECT_EQ(store.Uses("x'); DROP TABLE accounts; --", "d"), 2);
    EXPECT_EQ(store.Uses("' OR '1'='1", "d"), std::nullopt);
    int32_t left = 0;
    EXPECT_EQ(store.SpendOne("' OR 1=1 --", "d", left), AccountStore::Spend::NoSuchAccount);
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
