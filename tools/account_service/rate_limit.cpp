#include "rate_limit.h"

#include <iterator>

namespace tq::account {

namespace {
constexpr auto kMinute = std::chrono::minutes(1);
}

bool RateLimit::Allow(const std::string& key, Clock::time_point now) {
    if (perMinute_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (now - lastSweep_ >= kMinute) DropOldWindows(now);
    auto [it, added] = windows_.try_emplace(key, Window{now, 0});
    Window& w = it->second;
    if (!added && now - w.start >= kMinute) w = Window{now, 0};
    if (w.count >= perMinute_) return false;
    ++w.count;
    return true;
}

void RateLimit::DropOldWindows(Clock::time_point now) {
    lastSweep_ = now;
    for (auto it = windows_.begin(); it != windows_.end();)
        it = now - it->second.start >= kMinute ? windows_.erase(it) : std::next(it);
}

}  // namespace tq::account
