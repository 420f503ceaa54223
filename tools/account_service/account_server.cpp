#include "account_server.h"

#include <httplib.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "account_rules.h"

namespace tq::account {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";

// The one value of `key`, when the query has exactly one.
std::optional<std::string> OneValue(const httplib::Request& req, const char* key) {
    if (req.get_param_value_count(key) != 1) return std::nullopt;
    return req.get_param_value(key);
}

}  // namespace

AccountServer::AccountServer(AccountStore& store, const std::string& certPem, const std::string& keyPem,
                             std::vector<std::string> allowedOrigins)
    : store_(store),
      allowedOrigins_(std::move(allowedOrigins)),
      server_(std::make_unique<httplib::SSLServer>(certPem.c_str(), keyPem.c_str())) {
    if (!server_->is_valid()) throw std::runtime_error("cannot use the certificate " + certPem + " and key " + keyPem);
    Route();
}

AccountServer::~AccountServer() { Stop(); }

void AccountServer::Route() {
    const auto handle = [this](bool spend) {
        return [this, spend](const httplib::Request& req, httplib::Response& res) {
            if (OriginAllowed(req)) {
                res.set_header("Access-Control-Allow-Origin", req.get_header_value("Origin"));
                res.set_header("Vary", "Origin");
            }
            if (intercept_ && intercept_(req, res)) return;
            const auto user = OneValue(req, "username");
            const auto device = OneValue(req, "ID");
            // Refused like a wrong device, with a sentence the game shows: the game reads only
            // answers of status 2xx, and takes any other for a failed connection.
            if (!user || !device || !IsUserName(*user) || !IsDeviceId(*device)) {
                res.set_content(std::string(kBadQuery), kText);
                return;
            }
            spend ? AnswerSpend(*user, *device, res) : AnswerLogin(*user, *device, res);
        };
    };
    server_->Get(kLoginPath, handle(false));
    server_->Get(kSpendPath, handle(true));
    const auto preflight = [this](const httplib::Request& req, httplib::Response& res) { AnswerPreflight(req, res); };
    server_->Options(kLoginPath, preflight);
    server_->Options(kSpendPath, preflight);
    server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (requestLog_) requestLog_(req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

void AccountServer::AnswerLogin(const std::string& user, const std::string& device, httplib::Response& res) {
    const auto uses = store_.Uses(user, device);
    res.set_content(uses ? LoginSucceeded(*uses) : std::string(kLoginRefused), kText);
}

void AccountServer::AnswerSpend(const std::string& user, const std::string& device, httplib::Response& res) {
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
    return std::find(allowedOrigins_.begin(), allowedOrigins_.end(), origin) != allowedOrigins_.end();
}

void AccountServer::AnswerPreflight(const httplib::Request& req, httplib::Response& res) const {
    if (!OriginAllowed(req) || req.get_header_value("Access-Control-Request-Method") != "GET") {
        res.status = 403;
        return;
    }
    res.status = 204;
    res.set_header("Access-Control-Allow-Origin", req.get_header_value("Origin"));
    res.set_header("Access-Control-Allow-Methods", "GET");
    res.set_header("Access-Control-Max-Age", "600");
    res.set_header("Vary", "Origin");
}

bool IsPageOrigin(const std::string& origin) {
    static const std::regex kOrigin(
        R"(https?://([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    return std::regex_match(origin, kOrigin);
}

bool AccountServer::Listen(const std::string& host, int port) { return server_->listen(host.c_str(), port); }

int AccountServer::BindToAnyPort(const std::string& host) { return server_->bind_to_any_port(host.c_str()); }

bool AccountServer::ListenAfterBind() { return server_->listen_after_bind(); }

bool AccountServer::IsRunning() const { return server_->is_running(); }

void AccountServer::Stop() {
    if (server_) server_->stop();
}

}  // namespace tq::account
