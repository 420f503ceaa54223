/*
 * Drives the rewarded video through the ad SDK and turns its events into a status text, log lines
 * and the reward. The load and show methods send requests; results come back later through Pump,
 * which passes them to Handle once the wrapper is both bound and active. The flag
 * rewardGrantedForCurrentAd ties the two sides together: showAutoAd clears it and OnReward sets
 * it. Without an SDK no video plays and no event arrives.
 */
#include "online/vantu_ad.h"

#include "online/ad_buff.h"
#include "platform/platform.h"

#ifndef TOMEQUEST_AD_PLACEMENT_ID
#define TOMEQUEST_AD_PLACEMENT_ID ""
#endif

namespace tq {

const std::string VantuAD::RewardVideoPlacementId = TOMEQUEST_AD_PLACEMENT_ID;

platform::AdSdk* VantuAD::Sdk() const { return ui.platform->online.ads; }

// Binding is just this flag, which nothing clears, so the first call holds for the wrapper's
// lifetime. Callers bind before they use the SDK, or Pump would drop the resulting events.
void VantuAD::EnsureAutoEvents() { autoEventsBound_ = true; }

void VantuAD::addAutoLoadAdPlacementID() {
    EnsureAutoEvents();
    platform::AdSdk* sdk = Sdk();
    if (!sdk) return;
    sdk->SetLocalExtra(RewardVideoPlacementId,
                       {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
    sdk->AddAutoLoadPlacements({RewardVideoPlacementId});
}

void VantuAD::showAutoAd() {
    EnsureAutoEvents();
    // Cleared before Show, because the previous video's reward left it set and OnReward would
    // ignore the new one.
    rewardGrantedForCurrentAd = false;
    platform::AdSdk* sdk = Sdk();
    if (sdk && sdk->IsReady(RewardVideoPlacementId)) {
        ui.platform->log.Info("播放激励视频广告");
        sdk->Show(RewardVideoPlacementId);
        screen.player = sdk->Player();
    } else {
        SetMessage("广告未加载");
        // Asks for loading again, so that a later press can find a video ready.
        if (sdk) sdk->AddAutoLoadPlacements({RewardVideoPlacementId});
    }
}

bool VantuAD::ADisLoad() {
    EnsureAutoEvents();
    platform::AdSdk* sdk = Sdk();
    return sdk && sdk->IsReady(RewardVideoPlacementId);
}

void VantuAD::CloseVideo() {
    if (platform::AdSdk* sdk = Sdk()) sdk->ClosePlayer();
}

void VantuAD::Pump() {
    platform::AdSdk* sdk = Sdk();
    if (!sdk) return;
    // Taken every frame whether or not anyone listens: events nobody was bound to are gone, as
    // with an SDK that has no subscriber.
    for (const platform::AdEvent& e : sdk->TakeEvents())
        if (autoEventsBound_ && active_) Handle(e);
    // Read even when the events were dropped, so the player state follows the SDK while the
    // wrapper is inactive.
    screen.player = sdk->Player();
}

void VantuAD::Handle(const platform::AdEvent& e) {
    platform::Log& log = ui.platform->log;
    using K = platform::AdEventKind;
    switch (e.kind) {
        case K::LoadSucceeded:
            log.Info("加载成功" + e.placementId);
            SetMessage("加载成功");
            break;
        case K::LoadFailed:
            log.Info("加载失败 " + e.placementId + " " + e.error);
            SetMessage("加载失败");
            break;
        case K::VideoStarted: SetMessage("广告展示的回调"); break;
        case K::VideoEnded:
            log.Info("广告播放结束");
            SetMessage("广告播放结束");
            break;
        case K::PlayFailed:
            log.Info("播放失败 " + e.error);
            SetMessage("播放失败");
            break;
        case K::Clicked:
            log.Info("广告被点击");
            SetMessage("广告被点击");
            break;
        case K::Rewarded: OnReward(); break;
        case K::Closed: SetMessage("广告关闭"); break;
    }
}

void VantuAD::OnReward() {
    // One reward per video, however often the SDK reports it.
    if (rewardGrantedForCurrentAd) return;
    rewardGrantedForCurrentAd = true;
    SetMessage("获得奖励");
    ui.platform->log.Info("获得奖励");
    if (useADbuff) {
        useADbuff->GetADBuff();
    } else {
        ui.platform->log.Error("VantuAD.useADbuff 未设置，无法发放广告奖励");
    }
}

}  // namespace tq
