#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tq::account {

// The store does not answer (the database is unreachable, the connection was lost): the
// request is answered as a failed connection, never as a refusal or a success.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The accounts of the web service: a user name (the key), the device identifier it is bound to
// and its count of ad-free uses. What the statements do is written here once; a backend (a
// SQLite file, a PostgreSQL database) only runs them. Every statement binds its values as
// parameters; nothing from a request becomes SQL text. Safe to call from several threads.
class AccountStore {
public:
    virtual ~AccountStore() = default;
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // The version of the tables this service writes; a store made by a newer one is refused.
    static constexpr int32_t kSchemaVersion = 1;

    // Creates the account or binds it to `device` with `count` uses.
    void Put(const std::string& user, const std::string& device, int32_t count);
    // The uses left of the account when the pair matches one.
    std::optional<int32_t> Uses(const std::string& user, const std::string& device);

    enum class Spend { Spent, NoUsesLeft, NoSuchAccount };
    // Takes one use of the matching account when it has one; `left` is then its new count.
    // One statement that cannot take a use twice or go below none, however many requests (and
    // service processes) spend at once.
    Spend SpendOne(const std::string& user, const std::string& device, int32_t& left);

    // Whether the store answers a statement now.
    bool Healthy();

protected:
    AccountStore() = default;

    using Value = std::variant<std::string_view, int32_t>;
    // Whether a statement may run again after its connection was lost while it ran: true for
    // one whose second run changes nothing more, false for one whose first run may have
    // committed (a spend), which then fails as StoreUnavailable.
    enum class Repeatable : bool { No, Yes };
    // Runs one statement with `values` bound to $1, $2, ... (each first named in that order)
    // and gives the first column of its first row as a number, when there is one. Throws
    // StoreUnavailable when the store cannot be reached, std::runtime_error for other faults.
    virtual std::optional<int32_t> Run(const char* sql, std::initializer_list<Value> values, Repeatable repeatable) = 0;

    // Creates the tables on first use and checks their version, between the two statements that
    // keep other processes from doing the same at once.
    void CreateSchema(const char* lock, const char* unlock);
};

// Opens the store `db` names: a libpq connection URI (postgresql://... or postgres://...) with up
// to `connections` connections at once, else the path of a SQLite file. Throws
// std::runtime_error naming the reason when it cannot be opened.
std::unique_ptr<AccountStore> OpenAccountStore(const std::string& db, int connections = 16);
bool IsPostgresUri(std::string_view db);

}  // namespace tq::account
