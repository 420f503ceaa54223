#pragma once
// What the account service accepts and answers, apart from any server or store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tq::account {

// A user name: 1..32 characters, each an ASCII letter or digit, one of _ - . @, or a CJK
// ideograph (U+3400..U+4DBF, U+4E00..U+9FFF), in valid UTF-8.
bool IsUserName(std::string_view name);
// A device identifier: 1..64 ASCII letters, digits, _ or -.
bool IsDeviceId(std::string_view id);
// A count of ad-free uses as the `add` command takes it: decimal 0..1000000.
std::optional<int32_t> ReadUses(std::string_view text);

// The texts of the answers. A login's success is the game's status " 登录成功", one space and
// the count; every refusal is a sentence of at least the status's five characters, which the
// game shows whole.
inline constexpr std::string_view kLoginSuccess = " 登录成功";
std::string LoginSucceeded(int32_t uses);
inline constexpr std::string_view kLoginRefused = "登录失败：用户名与设备识别号不符";
inline constexpr std::string_view kBadQuery = "请求无效：用户名或设备识别号的格式不正确";
inline constexpr std::string_view kNoUsesLeft = "免广告次数已用完";
inline constexpr std::string_view kNoSuchAccount = "账号无效，请重新登录";
// Bodies of answers the game does not read (their status is not 2xx), for other clients.
inline constexpr std::string_view kTooManyRequests = "请求过于频繁，请稍后再试";
inline constexpr std::string_view kStoreUnavailable = "服务暂时不可用，请稍后再试";

}  // namespace tq::account
