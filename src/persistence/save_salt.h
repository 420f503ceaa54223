#pragma once
#include <string_view>

namespace tq {

// The fixed salt of every save digest (a build setting); never written to a file.
inline constexpr std::string_view kSaveSalt = TOMEQUEST_SAVE_SALT;

}  // namespace tq
