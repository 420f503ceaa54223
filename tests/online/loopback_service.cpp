#include "loopback_service.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace tq::testing {

// The explicit length of 14 keeps the NUL in the third byte; without it the string would end after
// two bytes.
const std::string LoopbackService::kGarbage = std::string("\xFF\xFE\x00\x01garbage\r\n\x80", 14);

LoopbackService::LoopbackService(const std::string& dir, account::AccountServer::Options options,
                                 const std::string& db)
    : certs_(MakeTestCertificates(dir)),
      store_(account::OpenAccountStore(db.empty() ? dir + "/accounts.db" : db, 4)),
      server_(*store_, certs_.certFile, certs_.keyFile, std::move(options)) {
    server_.SetIntercept([this](const httplib::Request& req, httplib::Response& res) { return Intercept(req, res); });
    port_ = server_.BindToAnyPort("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind the loopback service");
    thread_ = std::thread([this] { server_.ListenAfterBind(); });
    // The server library has no wait for readiness: poll until it runs.
    for (int i = 0; i < 500 && !server_.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!server_.IsRunning()) throw std::runtime_error("the loopback service did not start");
}

LoopbackService::~LoopbackService() {
    stopping_ = true;
    server_.Stop();
    thread_.join();
}

void LoopbackService::Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool LoopbackService::Intercept(const httplib::Request& req, httplib::Response& res) {
    constexpr const char* kText = "text/plain; charset=utf-8";
    switch (fault_.load()) {
        case Fault::None: return false;
        case Fault::Timeout:
            Wait(5);
            res.set_content("too late", kText);
            return true;
        case Fault::Trickle:
            res.set_chunked_content_provider(kText, [this](size_t offset, httplib::DataSink& sink) {
                if (stopping_ || offset >= 40) {
                    sink.done();
                    return true;
                }
                Wait(0.25);
                return sink.write(" ", 1);
            });
            return true;
        case Fault::Error500:
            res.status = 500;
            res.set_content(kError500Body, kText);
            return true;
        case Fault::Garbage: res.set_content(kGarbage, "application/octet-stream"); return true;
        case Fault::Oversize: res.set_content(std::string(70'000, 'x'), kText); return true;
        case Fault::WrongSpendCount:
            if (req.path != account::AccountServer::kSpendPath) return false;
            res.set_content("5", kText);
            return true;
        case Fault::BareStatus:
            if (req.path != account::AccountServer::kLoginPath) return false;
            res.set_content(" 登录成功", kText);
            return true;
        case Fault::Status:
            res.status = status_;
            if (status_ == 301) res.set_header("Location", "/Quellvane/loginmk2.php");
            // A 204 has no body (one sent anyway would spoil the next answer on the connection).
            if (status_ != 204) res.set_content(kGrantingBody, kText);
            return true;
    }
    return false;
}

}  // namespace tq::testing
