#pragma once
#include <string>

#include "core/registry.h"
#include "platform/ad_sdk.h"

namespace tq {

// What the ad wrapper shows: the ad menu's status line, and the video of a provider that plays
// in the game's own window.
struct VantuADScreen {
    std::string MSG;
    platform::AdPlayerState player;

    template <class V>
    void VisitFields(V&& v) const {
        v("MSG", MSG); v("player", player);
    }
};

// The wrapper around the ad SDK: the only place that talks to it. It registers the rewarded
// placement for automatic loading, asks whether a video is ready, shows it, and turns the SDK's
// eight events into status texts and, for the first reward of each video, the grant. The SDK's
// events are taken from the main loop (Pump) and reach the wrapper only once it has woken (the
// ad service was started) and bound them (its first SDK call).
class VantuAD {
public:
    // The rewarded-video placement, a build setting (TOMEQUEST_AD_PLACEMENT_ID).
    static const std::string RewardVideoPlacementId;

    explicit VantuAD(UI& ui) : ui(ui) {}
    UI& ui;
    Main* useMain = nullptr;
    ADbuff* useADbuff = nullptr;
    bool rewardGrantedForCurrentAd = false;
    VantuADScreen screen;

    // The ad service's object woke: the SDK's events act on this wrapper from now on.
    void Wake() { active_ = true; }
    bool Active() const { return active_; }

    void addAutoLoadAdPlacementID();
    void loadVideo() { addAutoLoadAdPlacementID(); }
    void showAutoAd();
    void showVideo() { showAutoAd(); }
    bool ADisLoad();
    void SetMessage(const std::string& text) { screen.MSG = text; }
    // The close button of a video playing in the game's window.
    void CloseVideo();

    // From the main loop, every frame, also while the game is in the background: hands the
    // SDK's events to their handlers and reads the in-window player.
    void Pump();
    // A video covers the game (as an ad's own screen does on a phone).
    bool VideoInFront() const { return screen.player.showing; }

private:
    platform::AdSdk* Sdk() const;
    void EnsureAutoEvents();
    void Handle(const platform::AdEvent& e);
    void OnReward();

    bool active_ = false;
    bool autoEventsBound_ = false;
};

}  // namespace tq
