/*
 * Runs two ad rewards through one menu, keeping the lasting values in GameData and the visible
 * ones in screen. Without consent, OpenADMenu leads to the consent menu; with it, the call fixes
 * ADType, which Grant reads later. ADF5 then polls until an ad is loaded and shows the watch
 * button. A watched video is paid by GetADBuff, whose popup waits for AnnounceFinishedAd, while an
 * ad-free use is paid and announced at once by GetADBuffVIP.
 */
#include "online/ad_buff.h"

#include <algorithm>
#include <string>

#include "core/help.h"
#include "core/saturating.h"
#include "engine/engine.h"
#include "online/net.h"
#include "online/vantu_ad.h"
#include "persistence/save.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr const char* kTimeBuffTitle = "外部资本介入";
constexpr const char* kExpTitle = "Exp填充";

std::string TimeBuffInf() {
    // The amounts 7200 and 3*7200 are written out here and in the popup, while the daily limit
    // comes from ADMAX, so a change to kTimeBuffTicks has to be made in these texts too.
    return "观看视频广告，1小时内，游戏每秒会进行2时刻\n这个效果最多叠加至3*7200时刻，但每3分钟最多使用2次（通过网络判定），和其他广告功能共享一天" +
           std::to_string(ADbuff::ADMAX) + "次上限" + "\n离线时，这个效果会转换为离线收益";
}

std::string ExpInf() {
    return "观看视频广告，获得相当于30分钟的离线Exp和领导力收益（数值与玩家强度有关），和其他广告功能共享一天" +
           std::to_string(ADbuff::ADMAX) + "次上限和3分钟2次的网络限制";
}

std::string TimeBuffPopup() { return std::string("获得了") + "7200" + "秒外部资本加成"; }

}  // namespace

std::string ADbuff::ExpPopup(double exp) const {
    return "获得了" + ui.help->ShowNum(exp) + "Exp，和1800时刻的领导力\n（可能会因为自动升级迅速被消耗）";
}

void ADbuff::ShowADStart() {
    screen.ADStart = true;
    if (useVantuAD) useVantuAD->Wake();
}

void ADbuff::OpenADMenu(int32_t type) {
    GameData& d = *ui.gameData;
    if (!d.ADAllow) {
        screen.ADAllowMenu = true;
        return;
    }
    if (type == 1) {
        // With LeaveTime 1000 and ADCD1 at 800, 200 seconds have passed and the message counts 100
        // more. A refusal here leaves the menu unopened.
        const int64_t since = d.LeaveTime - d.ADCD1;
        if (since < kExpCooldownSeconds) {
            ui.help->GetHelp(std::to_string(kExpCooldownSeconds - since) + "秒后才能发动");
            return;
        }
    }
    ShowADStart();
    screen.ADOKButton = false;
    // Cleared before the login check starts, since a confirmed account with uses left turns it on
    // again through ShowNOAD.
    screen.NOAD = false;
    if (!d.UserName.empty() && ui.useNet) ui.useNet->Do登录检查();
    if (useVantuAD) useVantuAD->addAutoLoadAdPlacementID();
    ADType = type;
    ADRead = false;
    screen.ADTitle = type == 0 ? kTimeBuffTitle : kExpTitle;
    if (useVantuAD) useVantuAD->SetMessage("加载中");
    screen.ADInf = type == 0 ? TimeBuffInf() : ExpInf();
    screen.ADMenu = true;
    screen.ADUseTimesTxt = d.ADTimes < ADMAX ? "剩余使用次数：" + std::to_string(ADMAX - d.ADTimes)
                                             : std::string("已达到次数上限");
    // Once the limit is reached ADRead stays false, so ADF5 does not offer the watch button.
    if (d.ADTimes < ADMAX) ADRead = true;
    // Somewhere else each time, so that a click recorded in one place does not watch ads.
    engine::Random& r = ui.engine->PresentationRand();
    const int x = r.Range(-80, 80);
    const int y = r.Range(-150, 150);
    screen.ADMenuIn = {static_cast<float>(x), static_cast<float>(y)};
}

void ADbuff::ADF5(double dt) {
    if (!screen.ADMenu || !ADRead) return;
    TimeCheckAD += static_cast<float>(dt);
    // Asks the ad service at most about twice a second instead of every frame; the frame times add
    // up in TimeCheckAD.
    if (TimeCheckAD < 0.5f) return;
    if (useVantuAD && useVantuAD->ADisLoad()) screen.ADOKButton = true;
    TimeCheckAD = 0;
}

void ADbuff::ADUseAllow() {
    ui.gameData->ADAllow = true;
    screen.ADAllowMenu = false;
    ShowADStart();
    ui.help->GetHelp("已设置同意，再次点击相关按钮即可使用广告buff功能\n你也可以在设置界面更改你的选择");
}

void ADbuff::ADUseNOAllow() {
    ui.gameData->ADAllow = false;
    screen.ADAllowMenu = false;
    ui.help->GetHelp("已设置不同意，这个设置会在重启后生效\n你也可以在设置界面更改你的选择");
}

double ADbuff::Grant() {
    GameData& d = *ui.gameData;
    SaturatingIncrement(d.ADTimes);
    SaturatingIncrement(d.ADAll);
    if (ADType == 0) {
        // The sum is made in 64 bits and then capped: 20000 + 7200 gives 27200, stored as 21600.
        d.ADBuff = static_cast<int32_t>(std::min<int64_t>(int64_t{d.ADBuff} + kTimeBuffTicks, kTimeBuffCap));
        return 0;
    }
    const MainStats& main = *ui.useMainStats;
    // Starts the cooldown that OpenADMenu and ShowADAllTimes measure.
    d.ADCD1 = d.LeaveTime;
    const double e = main.每秒离线经验() * kExpSeconds;
    d.Exp += e;
    if (main.LeaderGrow > 0) d.Leader = 上限(d.Leader + main.LeaderGrow * kExpSeconds, main.LeaderMax);
    d.ActiveSkillCD[5] = 0;
    return e;
}

// Saves at once but shows no popup: ADClose keeps the kind of buff, and ADGetExp the amount, until
// AnnounceFinishedAd runs.
void ADbuff::GetADBuff() {
    const double e = Grant();
    if (ADType == 0) {
        ADClose = 1;
    } else {
        ADGetExp = e;
        ADClose = 2;
    }
    if (ui.useSave) ui.useSave->SaveGame();
    ShowADAllTimes();
}

void ADbuff::GetADBuffVIP() {
    const double e = Grant();
    screen.ADMenu = false;
    ui.help->GetHelp(ADType == 0 ? TimeBuffPopup() : ExpPopup(e));
    if (ui.useSave) ui.useSave->SaveGame();
    ShowADAllTimes();
}

void ADbuff::AnnounceFinishedAd() {
    if (ADClose == 1) {
        screen.ADMenu = false;
        ui.help->GetHelp(TimeBuffPopup());
    } else if (ADClose == 2) {
        screen.ADMenu = false;
        ui.help->GetHelp(ExpPopup(ADGetExp));
    } else {
        return;
    }
    // Reset so that a later call does not announce the same buff twice.
    ADClose = 0;
    ShowADAllTimes();
}

void ADbuff::ShowADAllTimes() {
    const GameData& d = *ui.gameData;
    screen.ADExpValTxt = "Exp+" + ui.help->ShowNum(ui.useMainStats->每秒离线经验() * kExpSeconds);
    const int64_t since = d.LeaveTime - d.ADCD1;
    if (since < kExpCooldownSeconds) {
        screen.ADExpCDTxtVisible = true;
        screen.ADExpCDTxt = std::to_string(kExpCooldownSeconds - since) + "秒后才能发动";
        screen.ADExpButton = false;
    } else {
        screen.ADExpCDTxtVisible = false;
        screen.ADExpButton = true;
    }
}

void ADbuff::ShowADPage(bool open) {
    screen.adPageOpen = open;
    if (open) ShowADAllTimes();
}

void ADbuff::ShowNOAD(int32_t uses) {
    screen.NOADTxt = "剩余" + std::to_string(uses) + "次";
    screen.NOAD = true;
}

}  // namespace tq
