/*
 * Runs the account service as a child process and tracks it through pid_, which is positive only
 * while there is a child left to reap. The constructor forks, sends the child's output to the log
 * file and polls that file for the line naming the port. Wait is the one place that reaps, and it
 * resets pid_ so that later signals cannot reach an unrelated process.
 */
#include "service_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tq::testing {

ServiceProcess::ServiceProcess(const std::string& dir, const std::string& name, std::vector<std::string> args)
    : log_(dir + "/" + name + ".log") {
    args.insert(args.begin(), {TOMEQUEST_ACCOUNT_SERVICE_PATH, "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Truncating matters: a serving line left by an earlier run of the same name would yield a
    // stale port.
    const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0) throw std::runtime_error("cannot write " + log_);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out, 1);
        dup2(out, 2);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stdio buffers copied from the test process.
        _exit(127);
    }
    close(out);
    if (pid_ < 0) throw std::runtime_error("fork failed");
    const std::regex serving(R"(serving https://127\.0\.0\.1:(\d+))");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        std::smatch m;
        const std::string text = Output();
        if (std::regex_search(text, m, serving)) {
            port_ = std::stoi(m[1]);
            // The line comes just before the server listens on the bound socket, which already
            // takes connections into its backlog.
            return;
        }
        if (Wait(0) >= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string why = Output();
    // The destructor does not run when a constructor throws, so the child is killed and reaped
    // here.
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait(5);
    throw std::runtime_error("the account service " + name + " did not start:\n" + why);
}

ServiceProcess::~ServiceProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait(10);
    }
}

void ServiceProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

int ServiceProcess::Wait(double seconds) {
    if (pid_ <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        // Polled before the deadline check, so Wait(0) still looks once. A child ended by SIGKILL
        // (9) gives 137.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ServiceProcess::Output() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tq::testing
