#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace tq::testing {

// A tomequest-account-service process on a free loopback port, its output kept in a file.
// Killed (SIGKILL) when still running at the end.
class ServiceProcess {
public:
    // Starts it with `args` after --listen 127.0.0.1:0 and waits until it serves; throws
    // std::runtime_error with its output when it does not.
    ServiceProcess(const std::string& dir, const std::string& name, std::vector<std::string> args);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return port_; }
    void Signal(int signal) const;
    // Waits up to `seconds` for it to end: its exit status, or -1 while it runs, or 128 + the
    // signal that ended it.
    int Wait(double seconds);
    std::string Output() const;

private:
    pid_t pid_ = -1;
    int port_ = -1;
    std::string log_;
};

}  // namespace tq::testing
