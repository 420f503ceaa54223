#include "autoplay.h"
#include "core/date_time.h"
#include "session/session.h"

namespace tq::sim {

namespace {

constexpr int64_t kHour = 3600 * kTicksPerSecond;
constexpr int64_t kReturnHours[] = {8, 20};  // the local times the player opens the game

// The first return time strictly after `local`.
int64_t NextReturn(int64_t local) {
    const int64_t day = local - local % kTicksPerDay;
    for (int64_t d = day;; d += kTicksPerDay)
        for (int64_t hour : kReturnHours)
            if (d + hour * kHour > local) return d + hour * kHour;
}

}  // namespace

void IdlePlayer::BeforeStep(session::Session& session) {
    Game& g = session.game();
    platform::Clock& clock = g.platform.clock;
    const double now = session.Seconds();
    if (!away_) {
        if (sessionEnds_ < 0) sessionEnds_ = now + kSessionMinutes * 60;
        // The player leaves from the main screen, not in the middle of a reset.
        if (now >= sessionEnds_ && g.TopSurface() == InputSurface::Main && !g.reStart.ResetRunning()) {
            if (session.Apply(cmd::Pause{})) {
                away_ = true;
                pausedAt_ = now;
                returnAtTicks_ = NextReturn(clock.LocalTicks());
                return;
            }
        }
        player_.BeforeStep(session);
        return;
    }
    if (clock.LocalTicks() < returnAtTicks_) return;
    if (!session.Apply(cmd::Resume{ClockReading{clock.LocalTicks(), clock.UtcTicks()}})) return;
    away_ = false;
    ++returns_;
    player_.Returned(now - pausedAt_);
    sessionEnds_ = now + kSessionMinutes * 60;
}

}  // namespace tq::sim
