#pragma once
#include <cstdint>

namespace tq::platform {

// Device clock readings as 100-ns ticks since 0001-01-01 (local wall time and UTC).
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t LocalTicks() = 0;
    virtual int64_t UtcTicks() = 0;
};

// A clock that only moves when told: tests and the headless runner drive it.
class ManualClock : public Clock {
public:
    ManualClock(int64_t localTicks, int64_t utcTicks) : local_(localTicks), utc_(utcTicks) {}
    int64_t LocalTicks() override { return local_; }
    int64_t UtcTicks() override { return utc_; }
    void Set(int64_t localTicks, int64_t utcTicks) {
        local_ = localTicks;
        utc_ = utcTicks;
    }
    // Moves both readings forward (or back, for a negative amount) by the same time.
    void Advance(int64_t ticks) {
        local_ += ticks;
        utc_ += ticks;
    }
    // Moves only the local reading, as a change of time zone or daylight-saving time does.
    void ShiftLocal(int64_t ticks) { local_ += ticks; }

private:
    int64_t local_;
    int64_t utc_;
};

}  // namespace tq::platform
