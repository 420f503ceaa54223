#pragma once
#include <functional>
#include <memory>
#include <string>

#include "account_store.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace tq::account {

// The account web service over HTTPS: GET /Quellvane/loginmk2.php and /Quellvane/UseAD.php with
// the query values username and ID, answered in plain text; every other path is not found.
//   login:  " 登录成功 " + uses for a matching pair, else a refusal sentence;
//   spend:  the new count after taking one use, else a sentence (no uses left, no account).
// A query without exactly one valid value of each key is refused with 400 and a sentence.
class AccountServer {
public:
    static constexpr const char* kLoginPath = "/Quellvane/loginmk2.php";
    static constexpr const char* kSpendPath = "/Quellvane/UseAD.php";

    // Throws std::runtime_error when the certificate or key cannot be used.
    AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Serves until Stop(); false when the address cannot be bound.
    bool Listen(const std::string& host, int port);
    // For tests: binds a free port (returned, or -1), then ListenAfterBind serves on it.
    int BindToAnyPort(const std::string& host);
    bool ListenAfterBind();
    bool IsRunning() const;
    void Stop();

    // A hook that sees each request first and answers it instead when it returns true: the
    // tests' faults (a slow answer, an oversize one, a wrong count) come in here.
    using Intercept = std::function<bool(const httplib::Request&, httplib::Response&)>;
    void SetIntercept(Intercept intercept) { intercept_ = std::move(intercept); }
    // Where a line per request (method, path, status; never the query) goes; none by default.
    void SetRequestLog(std::function<void(const std::string&)> log) { requestLog_ = std::move(log); }

private:
    void Route();
    void AnswerLogin(const std::string& user, const std::string& device, httplib::Response& res);
    void AnswerSpend(const std::string& user, const std::string& device, httplib::Response& res);

    AccountStore& store_;
    std::unique_ptr<httplib::SSLServer> server_;
    Intercept intercept_;
    std::function<void(const std::string&)> requestLog_;
};

}  // namespace tq::account
