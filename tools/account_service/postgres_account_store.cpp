#include "postgres_account_store.h"

#include <libpq-fe.h>

#include <charconv>
#include <chrono>
#include <thread>

namespace tq::account {

namespace {

// Connects to `uri`; a URI without a connect_timeout of its own gets a short one, so that an
// unreachable database fails a request in seconds, not in the system's TCP timeout.
PGconn* Connect(const std::string& uri) {
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"3", uri.c_str(), nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
    // The server's notices ("relation already exists, skipping") are no news to an operator.
    if (conn) PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
}

std::string Why(PGconn* conn) {
    std::string why = conn ? PQerrorMessage(conn) : "out of memory";
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return why;
}

// The advisory lock all service processes take while one of them creates the tables.
constexpr const char* kLockSchema = "SELECT pg_advisory_lock(7463512)";
constexpr const char* kUnlockSchema = "SELECT pg_advisory_unlock(7463512)";

}  // namespace

// A connection taken from the pool for one statement, given back on every way out.
class PostgresAccountStore::Lease {
public:
    explicit Lease(PostgresAccountStore& store) : store_(store), conn(store.Take()) {}
    ~Lease() { store_.Give(conn); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

private:
    PostgresAccountStore& store_;

public:
    PGconn* conn;
};

PostgresAccountStore::PostgresAccountStore(const std::string& uri, int connections)
    : uri_(uri), max_(static_cast<size_t>(connections < 1 ? 1 : connections)) {
    PGconn* first = Connect(uri_);
    if (PQstatus(first) != CONNECTION_OK) {
        const std::string why = Why(first);
        PQfinish(first);
        // The URI may hold a password: only libpq's reason is shown.
        throw std::runtime_error("cannot connect to the PostgreSQL database: " + why);
    }
    idle_.push_back(first);
    open_ = 1;
    // The one connection runs both statements of the lock, so it holds it in between.
    try {
        CreateSchema(kLockSchema, kUnlockSchema);
    } catch (...) {
        for (PGconn* c : idle_) PQfinish(c);  // no destructor runs for a throwing constructor
        throw;
    }
}

PostgresAccountStore::~PostgresAccountStore() {
    for (PGconn* c : idle_) PQfinish(c);
}

PGconn* PostgresAccountStore::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < max_; });
    if (!idle_.empty()) {
        PGconn* c = idle_.back();
        idle_.pop_back();
        return c;
    }
    ++open_;
    return nullptr;  // opened by Ready, outside the lock
}

void PostgresAccountStore::Give(PGconn* conn) {
    {
        std::lock_guard lock(mutex_);
        if (conn) {
            idle_.push_back(conn);
        } else {
            --open_;
        }
    }
    returned_.notify_one();
}

bool PostgresAccountStore::Ready(PGconn*& conn) {
    for (size_t attempt = 0;; ++attempt) {
        if (conn && PQstatus(conn) == CONNECTION_OK) return true;
        if (attempt > std::size(kRetryPausesMs)) return false;
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kRetryPausesMs[attempt - 1]));
        if (conn) {
            PQreset(conn);
        } else {
            conn = Connect(uri_);
        }
    }
}

std::optional<int32_t> PostgresAccountStore::Run(const char* sql, std::initializer_list<Value> values,
                                                 Repeatable repeatable) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& v : values) {
        if (const auto* s = std::get_if<std::string_view>(&v)) {
            texts.emplace_back(*s);
        } else {
            texts.push_back(std::to_string(std::get<int32_t>(v)));
        }
    }
    std::vector<const char*> params;
    for (const auto& t : texts) params.push_back(t.c_str());

    Lease lease(*this);
    for (int run = 0;; ++run) {
        if (!Ready(lease.conn)) throw StoreUnavailable("account store: the database does not answer: " + Why(lease.conn));
        PGresult* r = PQexecParams(lease.conn, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr,
                                   nullptr, /*resultFormat=*/0);
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            std::optional<int32_t> first;
            if (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0)) {
                const char* text = PQgetvalue(r, 0, 0);
                const std::string_view v(text, PQgetlength(r, 0, 0));
                int32_t n = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                if (ec == std::errc() && end == v.data() + v.size()) first = n;
            }
            PQclear(r);
            return first;
        }
        PQclear(r);
        if (PQstatus(lease.conn) != CONNECTION_BAD) throw std::runtime_error("account store: " + Why(lease.conn));
        // Lost while it ran: the database may or may not have done it. Only a statement whose
        // second run changes nothing more is run again; a spend fails, so no use is granted
        // that the database did not take.
        if (repeatable == Repeatable::No || run > 0)
            throw StoreUnavailable("account store: the connection to the database was lost: " + Why(lease.conn));
    }
}

}  // namespace tq::account
