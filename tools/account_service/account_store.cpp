/*
 * Keeps accounts in one SQLite table and reads, replaces or spends their uses. One connection
 * serves the whole object; Put, Uses and SpendOne each take the mutex, then prepare, bind and step
 * a statement that is finalised on return. The constructor opens the file and creates the table
 * without the lock, as no other thread can hold the object yet. Failures in opening, preparing or
 * stepping are thrown as std::runtime_error.
 */
#include "account_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tq::account {

namespace {

// One prepared statement, finalised on every way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // The destructor does not run when a constructor throws, but a failed prepare leaves s_
        // null, so there is nothing to finalise.
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
        // Parameters count from 1, while result columns count from 0.
        sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int32_t value) {
        sqlite3_bind_int(s_, index, value);
        return *this;
    }
    // SQLITE_ROW or SQLITE_DONE; anything else throws.
    int Step(sqlite3* db) {
        const int rc = sqlite3_step(s_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db));
        return rc;
    }
    int32_t Column(int index) { return sqlite3_column_int(s_, index); }

private:
    sqlite3_stmt* s_ = nullptr;
};

}  // namespace

AccountStore::AccountStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite usually returns a handle even when opening fails, and it must be closed; the
        // message is copied first because it belongs to the handle.
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db_, 2000);
    Exec("CREATE TABLE IF NOT EXISTS accounts ("
         " username TEXT PRIMARY KEY NOT NULL,"
         " device TEXT NOT NULL,"
         " uses INTEGER NOT NULL CHECK (uses >= 0))");
}

AccountStore::~AccountStore() { sqlite3_close(db_); }

void AccountStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("account store: " + why);
    }
}

void AccountStore::Put(const std::string& user, const std::string& device, int32_t count) {
    // Declared before the statement, so the statement is finalised while the lock is still held.
    std::lock_guard lock(mutex_);
    Statement s(db_,
                "INSERT INTO accounts (username, device, uses) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (username) DO UPDATE SET device = excluded.device, uses = excluded.uses");
    s.Bind(1, user).Bind(2, device).Bind(3, count).Step(db_);
}

std::optional<int32_t> AccountStore::Uses(const std::string& user, const std::string& device) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT uses FROM accounts WHERE username = ?1 AND device = ?2");
    s.Bind(1, user).Bind(2, device);
    if (s.Step(db_) != SQLITE_ROW) return std::nullopt;
    return s.Column(0);
}

AccountStore::Spend AccountStore::SpendOne(const std::string& user, const std::string& device,
                                           int32_t& left) {
    std::lock_guard lock(mutex_);
    // One statement: two requests at once can never spend the same use.
    Statement s(db_,
                "UPDATE accounts SET uses = uses - 1"
                " WHERE username = ?1 AND device = ?2 AND uses > 0 RETURNING uses");
    s.Bind(1, user).Bind(2, device);
    // With uses at 1 the row comes back as 0 and the answer is Spent. At 0 the WHERE clause
    // matches nothing, the step gives SQLITE_DONE, and the second query finds out whether the
    // account exists at all.
    if (s.Step(db_) == SQLITE_ROW) {
        left = s.Column(0);
        s.Step(db_);  // to its end, which commits the change
        return Spend::Spent;
    }
    Statement exists(db_, "SELECT 1 FROM accounts WHERE username = ?1 AND device = ?2");
    exists.Bind(1, user).Bind(2, device);
    return exists.Step(db_) == SQLITE_ROW ? Spend::NoUsesLeft : Spend::NoSuchAccount;
}

}  // namespace tq::account
