/*
 * Answers the login, spend and health requests over HTTPS. A request first meets the pre-routing
 * check, where a size cap or the address limit can end it; then its route validates the query and
 * asks the store; the logger comes last and measures from the start time left in a thread-local
 * variable. The constructor loads the certificate, builds the TLS server and registers the routes,
 * so the object is ready to listen once constructed. The intercept and log hooks are plain members
 * read by the worker threads without a lock, so set them before serving starts.
 */
#include "account_server.h"

#include <httplib.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <regex>
#include <stdexcept>

#include "account_rules.h"

namespace tq::account {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
using Clock = std::chrono::steady_clock;

// When the request this worker thread answers arrived (the library gives no place in the
// request for it).
thread_local Clock::time_point requestStart;

// The one value of `key`, when the query has exactly one.
std::optional<std::string> OneValue(const httplib::Request& req, const char* key) {
    // Zero means the key is missing, two or more that it is repeated, as in ID=a&ID=b. Both give
    // nothing, so the service never has to pick one of several values.
    if (req.get_param_value_count(key) != 1) return std::nullopt;
    return req.get_param_value(key);
}

std::string UtcNow() {
    // Seconds and milliseconds are taken from the same reading; two readings could straddle a
    // second and give a time that never was.
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // gmtime_r fills the local tm, whereas gmtime shares one buffer among the worker threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char millis[8];
    // Padded to three digits, so 5 ms becomes .005Z and the log lines keep sorting by time.
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms));
    return std::string(buf) + millis;
}

void Answer(httplib::Response& res, int status, std::string_view body) {
    res.status = status;
    res.set_content(std::string(body), kText);
}

}  // namespace

// The limits are built from options_ because the parameter has been moved from by then; this
// relies on options_ being declared before them in the class. The two certificate strings are kept
// for ReloadCertificate.
AccountServer::AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem,
                             Options options)
    : store_(store),
      options_(std::move(options)),
      certPem_(certPem),
      keyPem_(keyPem),
      requestsPerAddress_(options_.maxRequestsPerMinute),
      loginsPerAccount_(options_.maxLoginsPerMinute) {
    std::string why;
    // Must come before the server is made: the library runs the callback below during
    // construction, and that attaches this identity to the TLS context.
    if (!identity_.Load(certPem, keyPem, why)) throw std::runtime_error("cannot use the certificate: " + why);
    server_ = std::make_unique<httplib::SSLServer>([this](SSL_CTX& ctx) {
        SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION);
        SSL_CTX_set_options(&ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
        identity_.Attach(&ctx);
        return true;
    });
    if (!server_->is_valid()) throw std::runtime_error("cannot make the TLS context");
    // At least one worker: 0 would leave no thread to answer, and a negative number would turn
    // into a huge size_t.
    const size_t threads = static_cast<size_t>(std::max(1, options_.threads));
    // The library takes ownership of the pool returned here and deletes it.
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // An answer is one small write: without this, a client's delayed acknowledgement holds
    // each answer on a kept-alive connection for tens of milliseconds.
    server_->set_tcp_nodelay(true);
    Route();
}

AccountServer::~AccountServer() { Stop(); }

void AccountServer::Route() {
    // Runs before a route is looked up, so requests for unknown paths count against the address
    // limit too. Handled ends the request with the answer Refused has written.
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestStart = Clock::now();
        return Refused(req, res) ? httplib::Server::HandlerResponse::Handled
                                 : httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get(kLoginPath, [this](const httplib::Request& req, httplib::Response& res) {
        AnswerAccount(false, req, res);
    });
    server_->Get(kSpendPath, [this](const httplib::Request& req, httplib::Response& res) {
        AnswerAccount(true, req, res);
    });
    server_->Get(kHealthPath, [this](const httplib::Request&, httplib::Response& res) {
        store_.Healthy() ? Answer(res, 200, "ok") : Answer(res, 503, kStoreUnavailable);
    });
    const auto preflight = [this](const httplib::Request& req, httplib::Response& res) { AnswerPreflight(req, res); };
    server_->Options(kLoginPath, preflight);
    server_->Options(kSpendPath, preflight);
    // Runs on the worker thread that handled the request, so requestStart still belongs to it. The
    // path is logged without its query, which keeps the user name out of the line.
    server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (!requestLog_) return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - requestStart).count();
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.1fms", ms);
        std::string line = UtcNow() + " " + req.method + " " + req.path + " " + std::to_string(res.status) + " " +
                           duration;
        if (req.has_param("ID")) line += " device=" + DeviceTag(req.get_param_value("ID"));
        Log(line);
    });
}

// Writes the answer itself when it returns true. The size caps come before the address limit, so
// an oversize request does not use up any of the allowance.
bool AccountServer::Refused(const httplib::Request& req, httplib::Response& res) {
    // The library reads a request line and each header line of up to 8 KiB; these caps are
    // what the service ever needs.
    size_t headerBytes = 0;
    // The 4 stands for the colon, the space and the line end of each header: Host with a value of
    // 3 bytes counts 4 + 3 + 4 = 11.
    for (const auto& [name, value] : req.headers) headerBytes += name.size() + value.size() + 4;
    if (req.target.size() > kMaxTargetBytes) {
        Answer(res, 414, "request target too long");
        return true;
    }
    if (req.headers.size() > kMaxHeaders || headerBytes > kMaxHeaderBytes) {
        Answer(res, 431, "request headers too large");
        return true;
    }
    // The path is compared first, so a health check never reaches Allow and takes nothing from its
    // address's allowance. The size caps above do apply to it.
    if (req.path != kHealthPath && !requestsPerAddress_.Allow(req.remote_addr)) {
        res.set_header("Retry-After", "60");
        Answer(res, 429, kTooManyRequests);
        return true;
    }
    return false;
}

void AccountServer::AnswerAccount(bool spend, const httplib::Request& req, httplib::Response& res) {
    // Done before anything can return, so that a page of an allowed origin can also read the
    // refusals and the 429 and 503 answers given below.
    if (OriginAllowed(req)) {
        res.set_header("Access-Control-Allow-Origin", req.get_header_value("Origin"));
        // The header above repeats the request's own origin, so a cache must not hand this answer
        // to a page of another origin.
        res.set_header("Vary", "Origin");
    }
    if (intercept_ && intercept_(req, res)) return;
    const auto user = OneValue(req, "username");
    const auto device = OneValue(req, "ID");
    // Refused like a wrong device, with a sentence the game shows: the game reads only
    // answers of status 2xx, and takes any other for a failed connection.
    if (!user || !device || !IsUserName(*user) || !IsDeviceId(*device)) {
        // The status is left unset, which the library sends as 200, so that the game reads the
        // sentence.
        res.set_content(std::string(kBadQuery), kText);
        return;
    }
    // Counted by user name and only for well-formed logins; a spend skips the limit because Allow
    // is not called for it.
    if (!spend && !loginsPerAccount_.Allow(*user)) {
        res.set_header("Retry-After", "60");
        Answer(res, 429, kTooManyRequests);
        return;
    }
    try {
        spend ? AnswerSpend(*user, *device, res) : AnswerLogin(*user, *device, res);
    } catch (const std::exception& e) {
        // Never a refusal or a count the store did not give: the game sees a failed connection.
        Log(std::string("store: ") + e.what());
        Answer(res, 503, kStoreUnavailable);
    }
}

void AccountServer::AnswerLogin(const std::string& user, const std::string& device, httplib::Response& res) {
    // Tests whether there is a count, not whether it is above zero: a matching pair with 0 uses
    // left still logs in, and the game is told 0.
    const auto uses = store_.Uses(user, device);
    res.set_content(uses ? LoginSucceeded(*uses) : std::string(kLoginRefused), kText);
}

void AccountServer::AnswerSpend(const std::string& user, const std::string& device, httplib::Response& res) {
    // Sent only in the Spent case, as a bare decimal number; the other two results answer with a
    // sentence.
    int32_t left = 0;
    switch (store_.SpendOne(user, device, left)) {
        case AccountStore::Spend::Spent: res.set_content(std::to_string(left), kText); break;
        case AccountStore::Spend::NoUsesLeft: res.set_content(std::string(kNoUsesLeft), kText); break;
        case AccountStore::Spend::NoSuchAccount: res.set_content(std::string(kNoSuchAccount), kText); break;
    }
}

bool AccountServer::OriginAllowed(const httplib::Request& req) const {
    if (!req.has_header("Origin")) return false;
    const std::string origin = req.get_header_value("Origin");
    const auto& allowed = options_.allowedOrigins;
    // An exact comparison of strings, so a trailing slash or a different port does not match, and
    // an empty list allows no origin.
    return std::find(allowed.begin(), allowed.end(), origin) != allowed.end();
}

void AccountServer::AnswerPreflight(const httplib::Request& req, httplib::Response& res) const {
    // An absent method header reads as an empty string and is refused like any method other than
    // GET.
    if (!OriginAllowed(req) || req.get_header_value("Access-Control-Request-Method") != "GET") {
        res.status = 403;
        return;
    }
    res.status = 204;
    res.set_header("Access-Control-Allow-Origin", req.get_header_value("Origin"));
    res.set_header("Access-Control-Allow-Methods", "GET");
    // Lets the browser reuse this permission for 600 seconds instead of asking before each
    // request.
    res.set_header("Access-Control-Max-Age", "600");
    res.set_header("Vary", "Origin");
}

void AccountServer::Log(const std::string& line) const {
    // Calling an empty std::function throws, and the store's fault handler logs without checking
    // first.
    if (requestLog_) requestLog_(line);
}

bool IsPageOrigin(const std::string& origin) {
    // Compiled once, on the first call. regex_match needs the whole string to fit, so an origin
    // followed by a slash or a path fails.
    static const std::regex kOrigin(
        R"(https?://([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    return std::regex_match(origin, kOrigin);
}

std::string DeviceTag(const std::string& device) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(device.data()), device.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag;
    // Four bytes give eight digits, the high half of each first: 0xA7 becomes a7.
    for (int i = 0; i < 4; ++i) {
        tag += kHex[digest[i] >> 4];
        tag += kHex[digest[i] & 0xF];
    }
    return tag;
}

bool AccountServer::Listen(const std::string& host, int port) { return server_->listen(host.c_str(), port); }

int AccountServer::BindToAnyPort(const std::string& host) { return server_->bind_to_any_port(host.c_str()); }

bool AccountServer::ListenAfterBind() { return server_->listen_after_bind(); }

bool AccountServer::IsRunning() const { return server_->is_running(); }

void AccountServer::Stop() {
    if (server_) server_->stop();
}

// Loads into the same identity_ that is attached to the TLS context, so the server keeps running
// through the change.
bool AccountServer::ReloadCertificate(std::string& why) { return identity_.Load(certPem_, keyPem_, why); }

}  // namespace tq::account
