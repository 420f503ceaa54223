#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/clock.h"

namespace tq::platform {

// The desktop's ad provider. It has no network of its own: a placement "loads" in loadSeconds
// (registering it again while its video waits reports that video loaded once more), and its
// "video" is a panel of the game's window with a countdown of videoSeconds, which can
// be closed early (no reward) or watched to its end (video end, reward, close). All time is read
// from the platform clock the provider is given, at each TakeEvents, counting only forward
// steps of it: a window and a headless runner driving that clock alike see the same videos end
// at the same step, which is what lets a recording of a session replay its rewards.
class DesktopAdSdk : public AdSdk {
public:
    struct Options {
        double loadSeconds = 1;
        double videoSeconds = 5;
    };
    explicit DesktopAdSdk(Clock& clock) : DesktopAdSdk(clock, Options{}) {}
    DesktopAdSdk(Clock& clock, Options options);

    void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void SetLocalExtra(const std::string& placementId,
                       const std::map<std::string, std::string>& extra) override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    std::vector<AdEvent> TakeEvents() override;
    AdPlayerState Player() const override;
    void ClosePlayer() override;

private:
    struct Placement {
        bool ready = false;
        double loadLeft = 0;  // seconds until ready while loading
    };
    void Advance();
    void Reload(const std::string& placementId);

    Clock& clock_;
    Options options_;
    int64_t lastTicks_;
    std::map<std::string, Placement> placements_;
    std::map<std::string, std::map<std::string, std::string>> extras_;
    bool showing_ = false;
    std::string showingId_;
    double videoLeft_ = 0;
    std::vector<AdEvent> queue_;
};

}  // namespace tq::platform
