#pragma once
// The player-facing messages of moving a game by text and of the first save format. The game's
// own messages are quoted as the game has always shown them; the few marked "authored" were
// written for the cases that had no message of their own (a failed first-format button, an
// import that could not be saved), in the same voice.
#include <string>
#include <string_view>

namespace tq::save_text {

inline std::string CopiedMessage(std::string_view digest) {
    return "存档文本已复制到剪贴板，可以粘贴至记事本等软件来备份\n注意文本结尾为Check" +
           std::string(digest) +
           "，\n请确保你的<color=green>文本软件字数上限足够存储本内容</color>\n"
           "手机自带备忘录<color=green>可能字数上限不够</color>，推荐使用Microsoft OneNote、WPS等文本软件";
}
inline constexpr const char* kCopyFailed =
    "<color=red>复制失败</color>，你的输入法剪贴板上限无法复制本内容，需要使用其他输入法";
inline constexpr const char* kDigestFailed = "校验失败，可能没复制全或者存档被修改";
inline constexpr const char* kBelowV03 = "导入功能不支持v0.3以下版本的存档";
inline constexpr const char* kNewerVersion = "存档版本大于游戏版本，无法读取";

// Authored.
inline constexpr const char* kImportNotSaved = "导入失败：存档无法写入，游戏保持不变";
inline constexpr const char* kOldLoadFailed = "未能读取旧版存档（SaveData.sav / SaveData.bak），游戏保持不变";
inline constexpr const char* kOldSaved = "已写入旧版存档：";
inline constexpr const char* kOldSaveFailed = "旧版存档写入失败";
// Shown on the title screen of the scene rebuilt after each of these.
inline constexpr const char* kImportedNotice = "存档已导入。点击“继续游戏”，从导入的存档继续。";
inline constexpr const char* kLoadedOldNotice = "旧版存档已读取。点击“继续游戏”继续。";
inline constexpr const char* kMigratedNotice = "旧版存档已转换为新版格式。点击“继续游戏”继续。";

}  // namespace tq::save_text
