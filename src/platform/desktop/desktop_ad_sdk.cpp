/*
 * Simulates rewarded videos by counting down clock time. Advance turns the time since the last
 * call into finished loads and videos and queues their events, which TakeEvents hands over. A
 * placement sits in the map while loading or ready, leaves it when shown, and returns through
 * Reload once the video ends or is closed.
 */
#include "platform/desktop/desktop_ad_sdk.h"

#include <algorithm>
#include <utility>

namespace tq::platform {

namespace {
constexpr double kTicksPerSecond = 10'000'000.0;
}

DesktopAdSdk::DesktopAdSdk(Clock& clock, Options options)
    : clock_(clock), options_(options), lastTicks_(clock.UtcTicks()) {}

void DesktopAdSdk::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    Advance();
    for (const std::string& id : placementIds) {
        const auto it = placements_.find(id);
        if (it == placements_.end()) {
            // A placement being shown is missing from the map too, but it reloads when its video
            // goes, so it is not loaded now. One still loading keeps its countdown.
            if (!(showing_ && showingId_ == id)) Reload(id);
        } else if (it->second.ready) {
            // Registered again with a video waiting: it is reported ready again, so that whoever
            // asks now hears of it.
            queue_.push_back({AdEventKind::LoadSucceeded, id, {}});
        }
    }
}

void DesktopAdSdk::SetLocalExtra(const std::string& placementId,
                                 const std::map<std::string, std::string>& extra) {
    extras_[placementId] = extra;
}

bool DesktopAdSdk::IsReady(const std::string& placementId) {
    const auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.ready;
}

void DesktopAdSdk::Show(const std::string& placementId) {
    // Time before the call is settled first, so it can finish a load but is not taken off the new
    // video.
    Advance();
    if (showing_ || !IsReady(placementId)) {
        queue_.push_back({AdEventKind::PlayFailed, placementId, showing_ ? "a video is playing" : "no video loaded"});
        return;
    }
    placements_.erase(placementId);  // the loaded video is used up
    showing_ = true;
    showingId_ = placementId;
    videoLeft_ = options_.videoSeconds;
    queue_.push_back({AdEventKind::VideoStarted, placementId, {}});
}

void DesktopAdSdk::ClosePlayer() {
    // This may end the video with its reward; the check below then prevents a second Closed event.
    Advance();
    if (!showing_) return;
    showing_ = false;
    queue_.push_back({AdEventKind::Closed, showingId_, {}});
    Reload(showingId_);
}

std::vector<AdEvent> DesktopAdSdk::TakeEvents() {
    Advance();
    return std::exchange(queue_, {});
}

AdPlayerState DesktopAdSdk::Player() const {
    if (!showing_) return {};
    return {true, showingId_, videoLeft_, options_.videoSeconds};
}

void DesktopAdSdk::Reload(const std::string& placementId) {
    placements_[placementId] = {false, options_.loadSeconds};
}

void DesktopAdSdk::Advance() {
    const int64_t now = clock_.UtcTicks();
    // Only forward steps count: a clock set back does not make a video or a load last longer.
    const double elapsed = std::max<int64_t>(0, now - lastTicks_) / kTicksPerSecond;
    // Stored even after a backward step, so counting resumes from the new reading at once.
    lastTicks_ = now;
    for (auto& [id, p] : placements_) {
        if (p.ready) continue;
        p.loadLeft -= elapsed;
        // Repeated subtraction leaves rounding residue: ten steps of 0.1 from 1 end near 1e-16,
        // not at zero.
        if (p.loadLeft <= 1e-9) {
            p.ready = true;
            queue_.push_back({AdEventKind::LoadSucceeded, id, {}});
        }
    }
    if (!showing_) return;
    videoLeft_ = std::max(0.0, videoLeft_ - elapsed);
    if (videoLeft_ > 1e-9) return;
    showing_ = false;
    queue_.push_back({AdEventKind::VideoEnded, showingId_, {}});
    queue_.push_back({AdEventKind::Rewarded, showingId_, {}});
    queue_.push_back({AdEventKind::Closed, showingId_, {}});
    // The reload gets its full time: a 7-second step over a 5-second video does not credit the
    // spare 2 seconds.
    Reload(showingId_);
}

}  // namespace tq::platform
