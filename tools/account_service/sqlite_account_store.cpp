#include "sqlite_account_store.h"

#include <sqlite3.h>

namespace tq::account {

namespace {

// One prepared statement, finalised on every way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Parameters() const { return sqlite3_bind_parameter_count(s_); }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int32_t value) { sqlite3_bind_int(s_, index, value); }
    // SQLITE_ROW or SQLITE_DONE; anything else throws.
    int Step() {
        const int rc = sqlite3_step(s_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail();
        return rc;
    }
    std::optional<int32_t> Column() {
        if (sqlite3_column_type(s_, 0) == SQLITE_NULL) return std::nullopt;
        return sqlite3_column_int(s_, 0);
    }

private:
    [[noreturn]] void Fail() {
        const int rc = sqlite3_errcode(db_);
        const std::string why = std::string("account store: ") + sqlite3_errmsg(db_);
        // Another process holding the file longer than the busy timeout is a store that does
        // not answer now, not a fault of the request.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw StoreUnavailable(why);
        throw std::runtime_error(why);
    }

    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

}  // namespace

SqliteAccountStore::SqliteAccountStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        CreateSchema("BEGIN IMMEDIATE", "COMMIT");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteAccountStore::~SqliteAccountStore() { sqlite3_close(db_); }

std::optional<int32_t> SqliteAccountStore::Run(const char* sql, std::initializer_list<Value> values, Repeatable) {
    std::lock_guard lock(mutex_);
    Statement s(db_, sql);
    if (s.Parameters() != static_cast<int>(values.size()))
        throw std::logic_error(std::string("account store: wrong number of values for ") + sql);
    int index = 1;
    for (const auto& v : values) std::visit([&](auto value) { s.Bind(index++, value); }, v);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    const auto first = s.Column();
    while (s.Step() == SQLITE_ROW) {
    }  // to its end, which commits a change
    return first;
}

}  // namespace tq::account
