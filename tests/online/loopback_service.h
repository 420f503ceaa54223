#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>
#include <thread>

#include "account_server.h"
#include "account_store.h"
#include "test_certificates.h"

namespace tq::testing {

// The account service on 127.0.0.1 over HTTPS with a test CA, its accounts in the store `db`
// names (a SQLite file in `dir` when empty), and the faults a real service can show, switched on
// by the test.
class LoopbackService {
public:
    enum class Fault {
        None,
        Timeout,          // accepts the request and never answers in time
        Trickle,          // answers a byte at a time, too slowly to finish in time
        Error500,         // HTTP 500 with a body
        Garbage,          // bytes that are no text
        Oversize,         // a body over 64 KiB
        WrongSpendCount,  // a spend answered with a count that did not drop by one
        BareStatus,       // a login answered with the five-character success status alone
        Status,           // the status of SetStatus, with a body that grants 99 uses (none for 204)
    };
    static constexpr const char* kError500Body = "服务器内部错误";
    static constexpr const char* kGrantingBody = " 登录成功 99";
    static const std::string kGarbage;

    explicit LoopbackService(const std::string& dir, account::AccountServer::Options options = {},
                             const std::string& db = "");
    ~LoopbackService();
    LoopbackService(const LoopbackService&) = delete;
    LoopbackService& operator=(const LoopbackService&) = delete;

    std::string Host() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    const TestCertificates& Certificates() const { return certs_; }
    account::AccountStore& Store() { return *store_; }
    account::AccountServer& Server() { return server_; }
    void SetFault(Fault fault) { fault_ = fault; }
    // Every request answered with this HTTP status and kGrantingBody (a 204 without it).
    void SetStatus(int status) {
        status_ = status;
        fault_ = Fault::Status;
    }

private:
    bool Intercept(const httplib::Request& req, httplib::Response& res);
    // Sleeps up to `seconds`, less when the service stops.
    void Wait(double seconds);

    TestCertificates certs_;
    std::unique_ptr<account::AccountStore> store_;
    account::AccountServer server_;
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<int> status_{200};
    std::atomic<bool> stopping_{false};
    int port_ = -1;
    std::thread thread_;
};

}  // namespace tq::testing
