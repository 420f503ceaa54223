#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account_store.h"
#include "rate_limit.h"
#include "tls_identity.h"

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
// A query without exactly one valid value of each key is refused with a sentence.
// GET /healthz answers 200 while the store answers, else 503 (for a load balancer).
//
// What the game must not read as an answer gets a status other than 2xx, which the game takes
// for a failed connection: 503 when the store does not answer, 429 past a limit, 414 and 431
// for an oversize request line or headers.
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
    static constexpr const char* kHealthPath = "/healthz";
    // The longest request target (path and query) and header block taken.
    static constexpr size_t kMaxTargetBytes = 2048;
    static constexpr size_t kMaxHeaders = 64;
    static constexpr size_t kMaxHeaderBytes = 8192;

    struct Options {
        std::vector<std::string> allowedOrigins;
        // Requests per client address and logins per account in a minute, in this process;
        // 0 turns a limit off. The health check is not counted.
        int maxRequestsPerMinute = 600;
        int maxLoginsPerMinute = 30;
        // Worker threads; a database store needs a connection for each.
        int threads = 32;
    };

    // Throws std::runtime_error when the certificate or key cannot be used.
    AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem, Options options);
    AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem)
        : AccountServer(store, certPem, keyPem, Options{}) {}
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Serves until Stop(); false when the address cannot be bound.
    bool Listen(const std::string& host, int port);
    // Binds a free port (returned, or -1), then ListenAfterBind serves on it.
    int BindToAnyPort(const std::string& host);
    bool ListenAfterBind();
    bool IsRunning() const;
    // Stops taking connections; the requests being answered are finished first.
    void Stop();
    // Reads the certificate and key files again; the handshakes after it show the new pair.
    // On a fault the old pair stays and `why` says what was wrong.
    bool ReloadCertificate(std::string& why);

    // A hook that sees each request first and answers it instead when it returns true: the
    // tests' faults (a slow answer, an oversize one, a wrong count) come in here.
    using Intercept = std::function<bool(const httplib::Request&, httplib::Response&)>;
    void SetIntercept(Intercept intercept) { intercept_ = std::move(intercept); }
    // Where the access log goes: a line per request with the time, method, path, status and
    // duration, and the device identifier only as a short hash (never the query), and a line
    // per fault of the store. None by default.
    void SetRequestLog(std::function<void(const std::string&)> log) { requestLog_ = std::move(log); }

private:
    void Route();
    void AnswerAccount(bool spend, const httplib::Request& req, httplib::Response& res);
    void AnswerLogin(const std::string& user, const std::string& device, httplib::Response& res);
    void AnswerSpend(const std::string& user, const std::string& device, httplib::Response& res);
    bool Refused(const httplib::Request& req, httplib::Response& res);
    bool OriginAllowed(const httplib::Request& req) const;
    void AnswerPreflight(const httplib::Request& req, httplib::Response& res) const;
    void Log(const std::string& line) const;

    AccountStore& store_;
    const Options options_;  // fixed before the first request
    const std::string certPem_, keyPem_;
    TlsIdentity identity_;
    RateLimit requestsPerAddress_;
    RateLimit loginsPerAccount_;
    std::unique_ptr<httplib::SSLServer> server_;
    Intercept intercept_;
    std::function<void(const std::string&)> requestLog_;
};

// Whether `origin` is a page origin that --allow-origin takes: http:// or https://, a host name,
// an IPv4 address or a bracketed IPv6 address, an optional port, nothing after it ("*" is not).
bool IsPageOrigin(const std::string& origin);

// What the access log shows of a device identifier: 8 hexadecimal digits of its SHA-256, enough
// to follow one device through the log and too few to tell which identifier it was.
std::string DeviceTag(const std::string& device);

}  // namespace tq::account
