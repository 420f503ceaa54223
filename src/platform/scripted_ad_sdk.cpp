/*
 * Records what the game asks of the ad SDK and plays back the events queued by Fire, in the order
 * they were fired.
 */
#include "platform/scripted_ad_sdk.h"

#include <utility>

namespace tq::platform {

void ScriptedAdSdk::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    registered.insert(registered.end(), placementIds.begin(), placementIds.end());
}

void ScriptedAdSdk::SetLocalExtra(const std::string& placementId,
                                  const std::map<std::string, std::string>& extra) {
    // Replaces the placement's earlier map as a whole; keys of the old one are not merged in.
    extras[placementId] = extra;
}

bool ScriptedAdSdk::IsReady(const std::string&) {
    ++readyQueries;
    return ready;
}

void ScriptedAdSdk::Show(const std::string& placementId) { shown.push_back(placementId); }

// The exchange empties the queue, so each event is handed over once.
std::vector<AdEvent> ScriptedAdSdk::TakeEvents() { return std::exchange(queue_, {}); }

void ScriptedAdSdk::Fire(AdEventKind kind, const std::string& placementId, const std::string& error) {
    queue_.push_back({kind, placementId, error});
}

}  // namespace tq::platform
