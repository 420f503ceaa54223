// The save manager's reading half: checking a save text, LoadGame's fallbacks, and keeping the
// files that could not be used.
#include <string_view>

#include "core/help.h"
#include "persistence/save.h"
#include "persistence/save_codec.h"
#include "persistence/save_salt.h"
#include "platform/platform.h"

namespace tq {

namespace {

enum class TextCheck { Ok, NoMarker, BadDigest };

// Splits a save text (with or without its BOM) and checks its digest; `body` is set on Ok.
TextCheck CheckSaveText(std::string_view text, std::string_view& body) {
    std::string_view digest;
    if (!SplitSaveText(StripBom(text), body, digest)) return TextCheck::NoMarker;
    std::string salted(body);
    salted.append(kSaveSalt);
    return digest == Save::MD5校验(salted) ? TextCheck::Ok : TextCheck::BadDigest;
}

constexpr const char* kSetAsideMessage = "存档已损坏，无法读取。\n损坏的存档已另行保留，将开始新游戏。";
constexpr const char* kSavingBlockedMessage =
    "存档文件无法读取，也无法另行保留。\n为免覆盖该存档，本次游戏的进度不会保存。\n"
    "请检查存档目录的权限后重新启动游戏。";

}  // namespace

bool Save::ReadSaveFile(const std::string& path, std::string& text) {
    try {
        text = ui.platform->files.ReadAllText(path, kMaxSaveBytes);
        return true;
    } catch (const std::exception& e) {
        ui.platform->log.Error(std::string("V2存档读取异常：") + e.what());
        return false;
    }
}

bool Save::FileLoads(const std::string& path) {
    std::string text;
    if (!ReadSaveFile(path, text)) return false;
    // The loader's own check, into a record that is thrown away.
    GameData scratch;
    return TryParseSaveText(text, scratch);
}

bool Save::TryParseSaveText(const std::string& text, GameData& into) {
    auto& log = ui.platform->log;
    try {
        std::string_view body;
        switch (CheckSaveText(text, body)) {
            case TextCheck::NoMarker:
                log.Error("V2存档缺少 Check 标记");
                return false;
            case TextCheck::BadDigest:
                log.Error("V2存档MD5校验失败");
                return false;
            case TextCheck::Ok:
                break;
        }
        PopulateFromBody(body, into);
        NormalizeLoadedRecord(into, [&log](const std::string& line) { log.Warning(line); });
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("V2存档读取异常：") + e.what());
        return false;
    }
}

Save::FileOutcome Save::ReadAndParse(const std::string& path) {
    std::string text;
    if (!ReadSaveFile(path, text)) return FileOutcome::Unreadable;
    // Parse into a copy: the live record changes only when the whole text was accepted.
    GameData fresh = *ui.gameData;
    if (!TryParseSaveText(text, fresh)) return FileOutcome::Refused;
    *ui.gameData = std::move(fresh);
    return FileOutcome::Loaded;
}

bool Save::TryLoadNewSave(const std::string& path) { return ReadAndParse(path) == FileOutcome::Loaded; }

Save::FileOutcome Save::LoadCandidate(const std::string& path) {
    if (!MayExist(path)) return FileOutcome::Missing;
    const FileOutcome outcome = ReadAndParse(path);
    if (outcome != FileOutcome::Unreadable) return outcome;
    // A file that vanished meanwhile is only missing; one that is there but cannot be read may
    // hold the newest save and must be kept.
    try {
        if (!ui.platform->files.Exists(path)) return FileOutcome::Missing;
    } catch (const std::exception&) {
    }
    return outcome;
}

bool Save::LoadGame() {
    auto& log = ui.platform->log;
    const std::string current = PathOf(kCurrentFile);
    const std::string backup = PathOf(kBackupFile);
    startedOverDamagedSave = false;
    bool setAside = false;

    const FileOutcome fromCurrent = LoadCandidate(current);
    if (fromCurrent == FileOutcome::Loaded) {
        log.Info("加载新版存档成功");
        return true;
    }
    if (fromCurrent != FileOutcome::Missing) log.Warning("新版存档损坏，尝试读取备份……");
    // Kept before anything can be written over it: a file that could not be read is not known
    // to be damaged, and may be newer than the backup.
    if (fromCurrent == FileOutcome::Unreadable) setAside |= KeepUnreadable(current);

    const FileOutcome fromBackup = LoadCandidate(backup);
    if (fromBackup == FileOutcome::Loaded) {
        log.Info("从新版备份读取成功（自动恢复）");
        if (savingBlocked_)
            ui.help->GetHelp(kSavingBlockedMessage);
        else
            SaveGame();
        return true;
    }
    if (fromBackup != FileOutcome::Missing) log.Error("新版备份也损坏");
    // Set aside before the migration or a new game writes over them.
    if (fromCurrent == FileOutcome::Refused) setAside |= SetAside(current);
    if (fromBackup == FileOutcome::Refused) setAside |= SetAside(backup);
    if (fromBackup == FileOutcome::Unreadable) setAside |= KeepUnreadable(backup);

    const FileOutcome fromLegacy = MigrateLegacySave();
    if (fromLegacy == FileOutcome::Loaded) {
        if (savingBlocked_) ui.help->GetHelp(kSavingBlockedMessage);
        return true;
    }
    log.Warning("未找到可用存档，使用默认数据");
    startedOverDamagedSave = fromCurrent != FileOutcome::Missing ||
                             fromBackup != FileOutcome::Missing || fromLegacy != FileOutcome::Missing;
    if (savingBlocked_)
        ui.help->GetHelp(kSavingBlockedMessage);
    else if (setAside)
        ui.help->GetHelp(kSetAsideMessage);
    return false;
}

bool Save::SetAside(const std::string& path) {
    auto& log = ui.platform->log;
    const int64_t stamp = ui.platform->clock.UtcTicks() / 10'000'000;
    const std::string kept = path + ".damaged-" + std::to_string(stamp);
    try {
        ui.platform->files.Move(path, kept);
        log.Warning("已保留损坏的存档: " + kept);
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("无法保留损坏的存档: ") + e.what());
        return false;
    }
}

bool Save::KeepUnreadable(const std::string& path) {
    if (SetAside(path)) return true;
    savingBlocked_ = true;
    ui.platform->log.Error("存档无法读取，也无法另行保留，本次游戏不再存档: " + path);
    return false;
}

}  // namespace tq
