#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
//
// Pages of the allowed origins (the browser build, served from elsewhere) may read the answers:
// a request whose Origin header names one gets Access-Control-Allow-Origin for it, and a CORS
// preflight (OPTIONS with Access-Control-Request-Method GET) on the two paths is answered 204
// with the allowed method. Any other origin gets no CORS header (its browser then withholds the
// answer) and a preflight of its own is refused with 403.
class AccountServer {
public:
    static constexpr const char* kLoginPath = "/Quellvane/loginmk2.php";
    static constexpr const char* kSpendPath = "/Quellvane/UseAD.php";

    // Throws std::runtime_error when the certificate or key cannot be used.
    AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem,
                  std::vector<std::string> allowedOrigins = {});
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
    bool OriginAllowed(const httplib::Request& req) const;
    void AnswerPreflight(const httplib::Request& req, httplib::Response& res) const;

    AccountStore& store_;
    const std::vector<std::string> allowedOrigins_;  // fixed before the first request
    std::unique_ptr<httplib::SSLServer> server_;
    Intercept intercept_;
    std::function<void(const std::string&)> requestLog_;
};

// Whether `origin` is a page origin that --allow-origin takes: http:// or https://, a host name,
// an IPv4 address or a bracketed IPv6 address, an optional port, nothing after it ("*" is not).
bool IsPageOrigin(const std::string& origin);

}  // namespace tq::account
