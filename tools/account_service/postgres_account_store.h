#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "account_store.h"

struct pg_conn;

namespace tq::account {

// The accounts in a PostgreSQL database that several service processes share without any
// coordination of their own: every change is one statement, so the database orders them.
// Holds up to `connections` connections, one per request at a time (the server's worker
// threads take one each); they are opened when first needed. A connection found lost is opened
// again, after a growing pause, a few times; then the request fails as StoreUnavailable.
class PostgresAccountStore final : public AccountStore {
public:
    // `uri` is a libpq connection URI. Connects once and creates the tables; throws
    // std::runtime_error naming the reason.
    PostgresAccountStore(const std::string& uri, int connections);
    ~PostgresAccountStore() override;

    // The pauses before each new attempt to connect (the first attempt has none).
    static constexpr int kRetryPausesMs[] = {50, 150, 400};

protected:
    std::optional<int32_t> Run(const char* sql, std::initializer_list<Value> values, Repeatable repeatable) override;

private:
    class Lease;
    pg_conn* Take();
    void Give(pg_conn* conn);
    // A connection that answers, opened or reset as needed; nullptr when the database cannot be
    // reached.
    bool Ready(pg_conn*& conn);

    const std::string uri_;
    const size_t max_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<pg_conn*> idle_;
    size_t open_ = 0;  // connections handed out or idle
};

}  // namespace tq::account
