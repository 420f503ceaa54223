#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tq::account {

// At most `perMinute` events per key in each minute, counted from the key's first event of
// that minute; 0 allows every event. Counted in this process only: N processes allow N times
// as many.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimit(int perMinute) : perMinute_(perMinute) {}

    // Counts an event of `key` at `now`; false when the key has used up its minute.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Window {
        Clock::time_point start;
        int count = 0;
    };
    // Drops the keys whose minute is over, so a stream of new keys cannot grow the table
    // beyond one minute's worth.
    void DropOldWindows(Clock::time_point now);

    const int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
    Clock::time_point lastSweep_{};
};

}  // namespace tq::account
