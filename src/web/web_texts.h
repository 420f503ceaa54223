#pragma once
#include <string_view>

// Authored content: the browser build's own texts (the rest are the desktop's and the game's).
namespace tq::web::texts {

inline constexpr std::string_view kTabBusyText =
    "这个游戏已在另一个标签页中运行，\n同时运行会互相覆盖存档。\n请回到那个标签页，或关闭它后重新打开本页。";
inline constexpr std::string_view kNoStorageText =
    "浏览器不允许本页保存数据（可能处于无痕模式，或存储已被禁用），\n游戏无法保存进度。";

}  // namespace tq::web::texts
