// tomequest-account-service: the game's account web service over HTTPS, with its accounts in a
// SQLite file or a PostgreSQL database that several instances share.
#include <pthread.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account_rules.h"
#include "account_server.h"
#include "account_store.h"

namespace {

constexpr const char* kUsage =
    "usage: tomequest-account-service --db DB --listen HOST:PORT --cert PEM --key PEM\n"
    "                                 [--allow-origin ORIGIN]... [--max-requests-per-minute N]\n"
    "                                 [--max-logins-per-minute N] [--threads N]\n"
    "       tomequest-account-service --db DB add USER DEVICE COUNT\n"
    "  DB is a SQLite file, or a PostgreSQL connection URI (postgresql://...) that several\n"
    "  instances of the service may share\n"
    "  serves GET /Quellvane/loginmk2.php and /Quellvane/UseAD.php over HTTPS, and /healthz;\n"
    "  PORT 0 takes a free port (the line \"serving\" names it)\n"
    "  --allow-origin lets pages of ORIGIN (http[s]://host[:port], the browser build) read\n"
    "  the answers (CORS, preflight included); repeat it for more origins\n"
    "  --max-requests-per-minute caps the requests of one client address (default 600),\n"
    "  --max-logins-per-minute the logins of one account (default 30), each per instance;\n"
    "  0 turns a cap off\n"
    "  --threads is the number of worker threads and database connections (default 32)\n"
    "  SIGTERM or SIGINT stops it after the requests being answered; SIGHUP reads the\n"
    "  certificate and key again\n"
    "  add creates the account USER bound to DEVICE with COUNT ad-free uses, or updates it\n";

bool SplitListen(const std::string& text, std::string& host, int& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string p = text.substr(colon + 1);
    if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(p);
    return port >= 0 && port <= 65535;
}

std::optional<int> ReadCount(const std::string& text, int most) {
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    return n <= most ? std::optional<int>(n) : std::nullopt;
}

// Returns the exit code of the process: 2 for a refused argument, 0 once stored. All three
// arguments are checked before Put, so a refused call leaves the store's accounts unchanged.
int Add(tq::account::AccountStore& store, const std::string& user, const std::string& device,
        const std::string& count) {
    if (!tq::account::IsUserName(user)) {
        std::cerr << "tomequest-account-service: USER must be 1..32 letters, digits, _-.@ or CJK ideographs\n";
        return 2;
    }
    if (!tq::account::IsDeviceId(device)) {
        std::cerr << "tomequest-account-service: DEVICE must be 1..64 letters, digits, _ or -\n";
        return 2;
    }
    const auto uses = tq::account::ReadUses(count);
    if (!uses) {
        std::cerr << "tomequest-account-service: COUNT must be 0..1000000\n";
        return 2;
    }
    store.Put(user, device, *uses);
    std::cout << user << " " << device << " " << *uses << "\n";
    return 0;
}

// Serves until SIGINT or SIGTERM. The signals are taken by a thread that waits for them, so
// the server is stopped and the certificate read outside any signal handler; the mask is set
// before the server's threads exist, so they inherit it.
int Serve(tq::account::AccountServer& server, const std::string& host, int port) {
    // A client gone before its answer is written ends that write, not the service.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread waiter([&server, &signals] {
        for (;;) {
            int signal = 0;
            sigwait(&signals, &signal);
            if (signal != SIGHUP) break;
            std::string why;
            if (server.ReloadCertificate(why)) {
                std::cerr << "certificate reloaded\n";
            } else {
                std::cerr << "tomequest-account-service: certificate not reloaded, the old one stays: " << why << "\n";
            }
        }
        server.Stop();
    });
    const int bound = port == 0 ? server.BindToAnyPort(host) : port;
    bool served = false;
    if (bound > 0) {
        std::cerr << "serving https://" << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":"
                  << bound << std::endl;
        served = port == 0 ? server.ListenAfterBind() : server.Listen(host, port);
    }
    if (!served) pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter
    waiter.join();
    if (!served) {
        std::cerr << "tomequest-account-service: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string db, listen, cert, key;
    tq::account::AccountServer::Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const auto count = [&](int& into, int most) {
            const auto n = hasValue ? ReadCount(argv[i + 1], most) : std::nullopt;
            if (n) {
                into = *n;
                ++i;
            }
            return n.has_value();
        };
        if (arg == "--db" && hasValue) {
            db = argv[++i];
        } else if (arg == "--listen" && hasValue) {
            listen = argv[++i];
        } else if (arg == "--cert" && hasValue) {
            cert = argv[++i];
        } else if (arg == "--key" && hasValue) {
            key = argv[++i];
        } else if (arg == "--allow-origin" && hasValue && tq::account::IsPageOrigin(argv[i + 1])) {
            options.allowedOrigins.push_back(argv[++i]);
        } else if (arg == "--max-requests-per-minute") {
            if (!count(options.maxRequestsPerMinute, 1'000'000)) break;
        } else if (arg == "--max-logins-per-minute") {
            if (!count(options.maxLoginsPerMinute, 1'000'000)) break;
        } else if (arg == "--threads") {
            if (!count(options.threads, 1024) || options.threads < 1) break;
        } else {
            break;
        }
    }
    if (db.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const bool adding = i < argc && std::strcmp(argv[i], "add") == 0;
        if (i < argc && (!adding || argc - i != 4 || !listen.empty())) {
            std::cerr << kUsage;
            return 2;
        }
        std::string host;
        int port = 0;
        if (!adding && (cert.empty() || key.empty() || !SplitListen(listen, host, port))) {
            std::cerr << kUsage;
            return 2;
        }
        const auto store = tq::account::OpenAccountStore(db, adding ? 1 : options.threads);
        if (adding) return Add(*store, argv[i + 1], argv[i + 2], argv[i + 3]);
        tq::account::AccountServer server(*store, cert, key, options);
        server.SetRequestLog([](const std::string& line) { std::cerr << line + "\n" << std::flush; });
        return Serve(server, host, port);
    } catch (const std::exception& e) {
        std::cerr << "tomequest-account-service: " << e.what() << "\n";
        return 1;
    }
}
