// tomequest-account-bench: requests per second and latency of the account service's login and
// spend, from concurrent clients over kept-alive HTTPS connections, bounded in count and time.
//
//   tomequest-account-bench --ca PEM --port P [--port P]... [--clients N] [--requests N] [--seconds S]
// Client i logs in and spends as the account bench<i> (device bench-device), on the ports in
// turn; run.sh makes the accounts. Prints one line per operation.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> ms;
    int failures = 0;
    double seconds = 0;
};

Figures Run(const std::string& path, const std::string& ca, const std::vector<int>& ports, int clients, int requests,
            double seconds) {
    Figures f;
    std::mutex mutex;
    std::atomic<int> next{0};
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::SSLClient client("127.0.0.1", ports[c % ports.size()]);
            client.set_ca_cert_path(ca.c_str());
            client.enable_server_certificate_verification(true);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const std::string target = path + "?username=bench" + std::to_string(c) + "&ID=bench-device";
            std::vector<double> mine;
            int failures = 0;
            while (next++ < requests && Clock::now() < end) {
                const auto t0 = Clock::now();
                const auto r = client.Get(target.c_str());
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                if (!r || r->status != 200) ++failures;
            }
            std::lock_guard lock(mutex);
            f.ms.insert(f.ms.end(), mine.begin(), mine.end());
            f.failures += failures;
        });
    for (auto& t : threads) t.join();
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::sort(f.ms.begin(), f.ms.end());
    return f;
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    std::string ca;
    std::vector<int> ports;
    int clients = 32, requests = 20000;
    double seconds = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--ca") {
            ca = argv[i + 1];
        } else if (arg == "--port") {
            ports.push_back(std::stoi(argv[i + 1]));
        } else if (arg == "--clients") {
            clients = std::stoi(argv[i + 1]);
        } else if (arg == "--requests") {
            requests = std::stoi(argv[i + 1]);
        } else if (arg == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else {
            std::cerr << "tomequest-account-bench: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (ca.empty() || ports.empty() || clients < 1) {
        std::cerr << "usage: tomequest-account-bench --ca PEM --port P [--port P]... [--clients N] [--requests N]"
                     " [--seconds S]\n";
        return 2;
    }
    int failed = 0;
    for (const auto& [name, path] : {std::pair{"login", "/Quellvane/loginmk2.php"}, {"spend", "/Quellvane/UseAD.php"}}) {
        const Figures f = Run(path, ca, ports, clients, requests, seconds);
        std::printf("%s requests=%zu failures=%d rps=%.0f p50_ms=%.2f p99_ms=%.2f\n", name, f.ms.size(), f.failures,
                    static_cast<double>(f.ms.size()) / f.seconds, Percentile(f.ms, 0.50), Percentile(f.ms, 0.99));
        failed += f.failures;
    }
    return failed == 0 ? 0 : 1;
}
