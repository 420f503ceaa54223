#pragma once
// The account panel and the ad buffs.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The ad page of the upgrade-tree screen: its tab opens it, the page's other tab closes it.
struct ADPageSelect {
    static constexpr std::string_view kName = "ADPageSelect";
    bool open = false;
    TQ_COMMAND_FIELDS(open)
};
// The ad page's two buttons: the time buff and the Exp top-up.
struct 外部资本介入 {
    static constexpr std::string_view kName = "外部资本介入";
    TQ_COMMAND_NO_FIELDS
};
struct Exp填充 {
    static constexpr std::string_view kName = "Exp填充";
    TQ_COMMAND_NO_FIELDS
};
// The consent menu: agree, decline, or close it with neither.
struct ADUseAllow {
    static constexpr std::string_view kName = "ADUseAllow";
    TQ_COMMAND_NO_FIELDS
};
struct ADUseNOAllow {
    static constexpr std::string_view kName = "ADUseNOAllow";
    TQ_COMMAND_NO_FIELDS
};
struct CloseADAllowMenu {
    static constexpr std::string_view kName = "CloseADAllowMenu";
    TQ_COMMAND_NO_FIELDS
};
// The ad menu: watch the video, spend an ad-free use, close.
struct showAutoAd {
    static constexpr std::string_view kName = "showAutoAd";
    TQ_COMMAND_NO_FIELDS
};
struct Do消耗次数 {
    static constexpr std::string_view kName = "Do消耗次数";
    TQ_COMMAND_NO_FIELDS
};
struct CloseADMenu {
    static constexpr std::string_view kName = "CloseADMenu";
    TQ_COMMAND_NO_FIELDS
};
// The close button of an ad's video playing in the game's window: ends it before its reward.
struct CloseAdVideo {
    static constexpr std::string_view kName = "CloseAdVideo";
    TQ_COMMAND_NO_FIELDS
};
// The account panel: opened from the ad menu (and refreshed, CheckLogin), its log-in button with
// the typed name, log-out, copy the device identifier, close.
struct ShowLoginMenu {
    static constexpr std::string_view kName = "ShowLoginMenu";
    TQ_COMMAND_NO_FIELDS
};
struct Do登录 {
    static constexpr std::string_view kName = "Do登录";
    std::string name;
    TQ_COMMAND_FIELDS(name)
};
struct 退出登录 {
    static constexpr std::string_view kName = "退出登录";
    TQ_COMMAND_NO_FIELDS
};
struct 复制设备号 {
    static constexpr std::string_view kName = "复制设备号";
    TQ_COMMAND_NO_FIELDS
};
struct CloseLoginMenu {
    static constexpr std::string_view kName = "CloseLoginMenu";
    TQ_COMMAND_NO_FIELDS
};

using OnlineCommands =
    TypeList<ADPageSelect, 外部资本介入, Exp填充, ADUseAllow, ADUseNOAllow, CloseADAllowMenu, showAutoAd,
             Do消耗次数, CloseADMenu, CloseAdVideo, ShowLoginMenu, Do登录, 退出登录, 复制设备号, CloseLoginMenu>;

}  // namespace tq::cmd
