#pragma once
#include <map>
#include <string>
#include <vector>

namespace tq::platform {

// The events of a rewarded-video ad SDK.
enum class AdEventKind {
    LoadSucceeded,  // a video of the placement is ready
    LoadFailed,
    VideoStarted,
    VideoEnded,  // played to its end
    PlayFailed,
    Clicked,
    Rewarded,  // the viewer earned the placement's reward
    Closed,    // the video's screen is gone
};

struct AdEvent {
    AdEventKind kind;
    std::string placementId;
    std::string error;  // for the failures: the SDK's reason
    bool operator==(const AdEvent&) const = default;
};

// What a provider that plays its videos inside the game's own window (the desktop's) shows
// there. A provider with a screen of its own leaves it empty.
struct AdPlayerState {
    bool showing = false;  // a video covers the game, which is in the background meanwhile
    std::string placementId;
    double secondsLeft = 0;  // until the reward
    double seconds = 0;      // the whole video
    bool operator==(const AdPlayerState&) const = default;
    template <class V>
    void VisitFields(V&& v) const {
        v("showing", showing); v("placementId", placementId); v("secondsLeft", secondsLeft); v("seconds", seconds);
    }
};

// A rewarded-video ad mediation SDK with automatic loading. Its events are queued and handed
// over by TakeEvents, which the game calls from its main loop, so they reach the game on its
// own thread whatever thread the SDK reports on.
class AdSdk {
public:
    virtual ~AdSdk() = default;
    // Registers placements for automatic loading: each is loaded now and again after every
    // showing.
    virtual void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) = 0;
    // Key-value pairs that travel with the placement's requests.
    virtual void SetLocalExtra(const std::string& placementId,
                               const std::map<std::string, std::string>& extra) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
    // The events since the last call, in the order they happened.
    virtual std::vector<AdEvent> TakeEvents() = 0;

    virtual AdPlayerState Player() const { return {}; }
    // The close button of an in-window player: ends the video before its reward.
    virtual void ClosePlayer() {}
};

}  // namespace tq::platform
