#include "account_store.h"

#include "postgres_account_store.h"
#include "sqlite_account_store.h"

namespace tq::account {

void AccountStore::CreateSchema(const char* lock, const char* unlock) {
    Run(lock, {}, Repeatable::No);
    try {
        Run("CREATE TABLE IF NOT EXISTS accounts ("
            " username TEXT PRIMARY KEY NOT NULL,"
            " device TEXT NOT NULL,"
            " uses INTEGER NOT NULL CHECK (uses >= 0))",
            {}, Repeatable::No);
        Run("CREATE TABLE IF NOT EXISTS account_schema (version INTEGER NOT NULL)", {}, Repeatable::No);
        const auto version = Run("SELECT max(version) FROM account_schema", {}, Repeatable::No);
        if (!version) {
            // A file of the first service, whose accounts table this one reads unchanged.
            Run("INSERT INTO account_schema (version) VALUES ($1)", {kSchemaVersion}, Repeatable::No);
        } else if (*version > kSchemaVersion) {
            throw std::runtime_error("the accounts were written by a newer service (tables of version " +
                                     std::to_string(*version) + ", this service knows " +
                                     std::to_string(kSchemaVersion) + ")");
        }
    } catch (...) {
        try {
            Run(unlock, {}, Repeatable::No);
        } catch (const std::exception&) {  // the first fault is the one to report
        }
        throw;
    }
    Run(unlock, {}, Repeatable::No);
}

void AccountStore::Put(const std::string& user, const std::string& device, int32_t count) {
    Run("INSERT INTO accounts (username, device, uses) VALUES ($1, $2, $3)"
        " ON CONFLICT (username) DO UPDATE SET device = excluded.device, uses = excluded.uses",
        {user, device, count}, Repeatable::Yes);
}

std::optional<int32_t> AccountStore::Uses(const std::string& user, const std::string& device) {
    return Run("SELECT uses FROM accounts WHERE username = $1 AND device = $2", {user, device}, Repeatable::Yes);
}

AccountStore::Spend AccountStore::SpendOne(const std::string& user, const std::string& device, int32_t& left) {
    const auto spent = Run("UPDATE accounts SET uses = uses - 1"
                           " WHERE username = $1 AND device = $2 AND uses > 0 RETURNING uses",
                           {user, device}, Repeatable::No);
    if (spent) {
        left = *spent;
        return Spend::Spent;
    }
    return Uses(user, device) ? Spend::NoUsesLeft : Spend::NoSuchAccount;
}

bool AccountStore::Healthy() {
    try {
        return Run("SELECT 1", {}, Repeatable::Yes) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsPostgresUri(std::string_view db) { return db.starts_with("postgresql://") || db.starts_with("postgres://"); }

std::unique_ptr<AccountStore> OpenAccountStore(const std::string& db, int connections) {
    if (IsPostgresUri(db)) return std::make_unique<PostgresAccountStore>(db, connections);
    return std::make_unique<SqliteAccountStore>(db);
}

}  // namespace tq::account
