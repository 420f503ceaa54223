#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ad_sdk.h"

namespace tq::platform {

// An ad SDK that a test drives: it reports whatever readiness the test sets and hands over the
// events the test fires, in any order (a duplicate reward, a close before the reward, a load
// failure). It notes every call made to it.
class ScriptedAdSdk : public AdSdk {
public:
    void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void SetLocalExtra(const std::string& placementId,
                       const std::map<std::string, std::string>& extra) override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    std::vector<AdEvent> TakeEvents() override;
    AdPlayerState Player() const override { return player; }
    void ClosePlayer() override { ++closePlayerCalls; }

    // Queues one event of the placement for the next TakeEvents.
    void Fire(AdEventKind kind, const std::string& placementId, const std::string& error = {});

    // What the test sets.
    bool ready = false;
    AdPlayerState player;

    // What the game did.
    std::vector<std::string> registered;  // every placement id registered, in call order
    std::map<std::string, std::map<std::string, std::string>> extras;
    std::vector<std::string> shown;
    int readyQueries = 0;
    int closePlayerCalls = 0;

private:
    std::vector<AdEvent> queue_;
};

}  // namespace tq::platform
