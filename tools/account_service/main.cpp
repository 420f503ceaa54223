// tomequest-account-service: the game's account web service over HTTPS, with its accounts in a
// SQLite file.
//
//   tomequest-account-service --db FILE --listen HOST:PORT --cert PEM --key PEM [--allow-origin ORIGIN]...
//   tomequest-account-service --db FILE add USER DEVICE COUNT
#include <pthread.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "account_rules.h"
#include "account_server.h"
#include "account_store.h"

namespace {

constexpr const char* kUsage =
    "usage: tomequest-account-service --db FILE --listen HOST:PORT --cert PEM --key PEM\n"
    "                                 [--allow-origin ORIGIN]...\n"
    "       tomequest-account-service --db FILE add USER DEVICE COUNT\n"
    "  serves GET /Quellvane/loginmk2.php and /Quellvane/UseAD.php over HTTPS;\n"
    "  --allow-origin lets pages of ORIGIN (http[s]://host[:port], the browser build) read\n"
    "  the answers (CORS, preflight included); repeat it for more origins\n"
    "  add creates the account USER bound to DEVICE with COUNT ad-free uses, or updates it\n";

bool SplitListen(const std::string& text, std::string& host, int& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string p = text.substr(colon + 1);
    if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(p);
    return port >= 1 && port <= 65535;
}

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

}  // namespace

int main(int argc, char** argv) {
    std::string db, listen, cert, key;
    std::vector<std::string> origins;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--db" && hasValue) {
            db = argv[++i];
        } else if (arg == "--listen" && hasValue) {
            listen = argv[++i];
        } else if (arg == "--cert" && hasValue) {
            cert = argv[++i];
        } else if (arg == "--key" && hasValue) {
            key = argv[++i];
        } else if (arg == "--allow-origin" && hasValue && tq::account::IsPageOrigin(argv[i + 1])) {
            origins.push_back(argv[++i]);
        } else {
            break;
        }
    }
    if (db.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        tq::account::AccountStore store(db);
        if (i < argc) {
            if (std::strcmp(argv[i], "add") != 0 || argc - i != 4 || !listen.empty()) {
                std::cerr << kUsage;
                return 2;
            }
            return Add(store, argv[i + 1], argv[i + 2], argv[i + 3]);
        }
        std::string host;
        int port = 0;
        if (cert.empty() || key.empty() || !SplitListen(listen, host, port)) {
            std::cerr << kUsage;
            return 2;
        }
        tq::account::AccountServer server(store, cert, key, origins);
        server.SetRequestLog([](const std::string& line) { std::cerr << line << "\n"; });
        // SIGINT and SIGTERM end the service through a thread that waits for them, so the
        // server is stopped outside any signal handler. The mask is set before the server's
        // threads exist, so they inherit it.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        std::thread waiter([&server, &stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        std::cerr << "serving https://" << listen << "\n";
        const bool served = server.Listen(host, port);
        if (!served) pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter
        waiter.join();
        if (!served) {
            std::cerr << "tomequest-account-service: cannot listen on " << listen << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tomequest-account-service: " << e.what() << "\n";
        return 1;
    }
}
