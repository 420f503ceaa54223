#pragma once
// Authored texts of the account and the ads: what the game says where it has no words of its
// own (the account service switched off, a refused answer written to the log, the video panel
// of the desktop's ad provider). Written in the game's voice and gathered here to be reviewed
// in one place; every other text of these managers is the game's own.
#include <string_view>

namespace tq::online_texts {

// The account panel of a build without a web service host (or without an HTTPS client).
inline constexpr std::string_view kServiceOff = "本版本未设置账号服务器，账号功能不可用";
// Log lines of internal events.
inline constexpr std::string_view kUnusableAnswer = "账号服务的回答无法识别: ";
inline constexpr std::string_view kRequestFailed = "账号服务请求失败: ";
inline constexpr std::string_view kMismatchLog = "免广告次数不符，服务器回答: ";
inline constexpr std::string_view kBadHost = "账号服务器地址无效（应为 https://主机[:端口]），账号功能已关闭: ";
inline constexpr std::string_view kCopied = "已复制设备识别号";
inline constexpr std::string_view kCopyFailed = "无法复制到剪贴板";

}  // namespace tq::online_texts
