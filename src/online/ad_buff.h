#pragma once
#include <cstdint>

#include "core/registry.h"
#include "online/ad_buff_screen.h"

namespace tq {

class VantuAD;

// The two ad buffs: the time buff "外部资本介入" (two ticks a second for up to 21600 ticks) and
// the Exp top-up "Exp填充" (30 minutes of offline Exp and Leadership, at most every 300 s). Both
// need the player's consent, share a daily limit of 30, and are granted after a watched video or,
// for an account with ad-free uses, without one.
class ADbuff {
public:
    static constexpr int32_t ADMAX = 30;
    static constexpr int32_t kTimeBuffTicks = 7200;
    static constexpr int32_t kTimeBuffCap = 3 * kTimeBuffTicks;
    static constexpr int64_t kExpCooldownSeconds = 300;
    static constexpr int kExpSeconds = 1800;

    explicit ADbuff(UI& ui) : ui(ui) {}
    UI& ui;
    VantuAD* useVantuAD = nullptr;

    int32_t ADType = 0;
    bool ADRead = false;
    float TimeCheckAD = 0;
    int32_t ADClose = 0;
    double ADGetExp = 0;
    ADbuffScreen screen;

    // The two ad buttons: open the ad menu for the time buff or the Exp top-up.
    void 外部资本介入() { OpenADMenu(0); }
    void Exp填充() { OpenADMenu(1); }
    void ADUseAllow();
    void ADUseNOAllow();
    void CloseADAllowMenu() { screen.ADAllowMenu = false; }
    void CloseADMenu() { screen.ADMenu = false; }
    // Grant after a watched video, and without one (an ad-free use of the account).
    void GetADBuff();
    void GetADBuffVIP();
    void ShowADAllTimes();
    // The readiness check, every frame with the frame's time.
    void ADF5(double dt);

    // The ad service's object: shown on consent, on opening the menu, and when a game with
    // consent is continued. Wakes the wrapper.
    void ShowADStart();
    // The ad page of the upgrade-tree screen, opened and closed by its tab.
    void ShowADPage(bool open);
    // The ad-free button with the account's uses left (the login check shows it).
    void ShowNOAD(int32_t uses);
    // Announces a buff granted while the game was in the background (the resume handler).
    void AnnounceFinishedAd();

private:
    void OpenADMenu(int32_t type);
    // The record's changes of a grant of the open menu's buff; returns the Exp paid.
    double Grant();
    std::string ExpPopup(double exp) const;
};

}  // namespace tq
