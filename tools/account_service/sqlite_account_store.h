#pragma once
#include <mutex>
#include <string>

#include "account_store.h"

struct sqlite3;

namespace tq::account {

// The accounts in one SQLite file, for a service of one process: one connection, one statement
// at a time.
class SqliteAccountStore final : public AccountStore {
public:
    // Opens or creates the file and its tables; throws std::runtime_error naming the reason.
    explicit SqliteAccountStore(const std::string& path);
    ~SqliteAccountStore() override;

protected:
    std::optional<int32_t> Run(const char* sql, std::initializer_list<Value> values, Repeatable repeatable) override;

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace tq::account
