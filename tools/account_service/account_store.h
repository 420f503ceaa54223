#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace tq::account {

// The accounts of the web service in one SQLite file: a user name (the key), the device
// identifier it is bound to and its count of ad-free uses. Every statement binds its values as
// parameters; nothing from a request becomes SQL text. Safe to call from several threads.
class AccountStore {
public:
    // Opens or creates the file and its table; throws std::runtime_error naming the reason.
    explicit AccountStore(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Creates the account or binds it to `device` with `count` uses.
    void Put(const std::string& user, const std::string& device, int32_t count);
    // The uses left of the account when the pair matches one.
    std::optional<int32_t> Uses(const std::string& user, const std::string& device);

    enum class Spend { Spent, NoUsesLeft, NoSuchAccount };
    // Takes one use of the matching account when it has one; `left` is then its new count.
    Spend SpendOne(const std::string& user, const std::string& device, int32_t& left);

private:
    void Exec(const char* sql);
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace tq::account
