// The save manager and the first save format: the migration of "SaveData.sav" when the game is
// continued, and the settings panel's first-format loader and writer.
#include "core/help.h"
#include "persistence/legacy_codec.h"
#include "persistence/save.h"
#include "persistence/save_codec.h"
#include "persistence/save_salt.h"
#include "persistence/save_text_messages.h"
#include "platform/platform.h"

namespace tq {

namespace {

// Splits a first-format text by position and checks its digest; `body` is set when it passes.
bool CheckLegacyText(std::string_view text, std::string_view& body) {
    std::string_view digest;
    return SplitLegacyText(StripBom(text), body, digest) && DigestMatches(body, digest);
}

}  // namespace

bool Save::TryLoadOldSave(const std::string& txt, GameDataOld& oldData) {
    auto& log = ui.platform->log;
    if (txt.find(kCheckMarker) == std::string::npos) return false;
    std::string_view body;
    // A text too short to hold the suffix fails the check like a wrong digest.
    if (!CheckLegacyText(txt, body)) {
        log.Error("旧版存档MD5校验失败");
        return false;
    }
    try {
        GameDataOld fresh;
        PopulateOldFromObject(ParseBodyObject(body), fresh);
        oldData = std::move(fresh);
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("旧版存档解析失败：") + e.what());
        return false;
    }
}

Save::FileOutcome Save::MigrateLegacySave() {
    auto& log = ui.platform->log;
    const std::string path = PathOf(kLegacyFile);
    if (!MayExist(path)) return FileOutcome::Missing;
    std::string text;
    try {
        text = ui.platform->files.ReadAllText(path, kMaxSaveBytes);
    } catch (const std::exception& e) {
        try {
            if (!ui.platform->files.Exists(path)) return FileOutcome::Missing;
        } catch (const std::exception&) {
        }
        log.Error(std::string("旧版存档读取异常：") + e.what());
        log.Error("旧版存档校验失败，无法迁移");
        return FileOutcome::Unreadable;
    }
    GameDataOld old;
    if (!TryLoadOldSave(text, old)) {
        // The file stays where it is, untouched: nothing ever writes over it but SaveGameOld.
        log.Error("旧版存档校验失败，无法迁移");
        return FileOutcome::Refused;
    }
    log.Info("读取旧版存档成功，开始迁移…");
    GameData converted = ConvertOldToNew(old);
    NormalizeLoadedRecord(converted, [&log](const std::string& line) { log.Warning(line); });
    *ui.gameData = std::move(converted);
    if (SaveGame()) {
        log.Info("旧版存档迁移 → 新版格式成功");
        SaveChange = true;  // the continue reloads the scene over the new save
        screen.reloadNotice = save_text::kMigratedNotice;
    } else {
        // Reloading now would read the first format again and migrate it again, for ever: this
        // scene plays on with the migrated record, and the next save tries again.
        log.Warning("旧版存档迁移后未能保存，本次直接使用迁移的数据");
    }
    return FileOutcome::Loaded;
}

bool Save::TryLoadData(const std::string& text) {
    auto& log = ui.platform->log;
    std::string_view body;
    if (!CheckLegacyText(text, body)) {
        log.Error("存档校验失败");
        return false;
    }
    log.Info("存档校验成功");
    try {
        const nlohmann::json object = ParseBodyObject(body);
        GameData fresh;
        if (IsLegacyBody(object)) {
            GameDataOld old;
            PopulateOldFromObject(object, old);
            fresh = ConvertOldToNew(old);
        } else {
            // A body the writer below made from a current record: its fields over the live ones.
            fresh = *ui.gameData;
            PopulateEngineFields(object, fresh);
        }
        NormalizeLoadedRecord(fresh, [&log](const std::string& line) { log.Warning(line); });
        *ui.gameData = std::move(fresh);
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("存档解析失败: ") + e.what());
        return false;
    }
}

bool Save::LoadOldFile(const std::string& path, const char* failurePrefix, const char* refusedReason) {
    try {
        const std::string text = ui.platform->files.ReadAllText(path, kMaxSaveBytes);
        if (TryLoadData(text)) return true;
        ui.platform->log.Error(std::string(failurePrefix) + refusedReason);
    } catch (const std::exception& e) {
        ui.platform->log.Error(std::string(failurePrefix) + e.what());
    }
    return false;
}

bool Save::LoadGameOld() {
    auto& log = ui.platform->log;
    const std::string current = PathOf(kLegacyFile);
    const std::string backup = PathOf(kLegacyBackupFile);
    GameData previous = *ui.gameData;
    bool loaded = MayExist(current) && LoadOldFile(current, "加载主存档失败: ", "主存档校验失败，尝试读取备份存档");
    if (!loaded) {
        if (MayExist(backup)) {
            loaded = LoadOldFile(backup, "加载备份存档失败: ", "备份存档校验失败");
            if (loaded) log.Info("成功恢复存档自: 备份存档");
        } else {
            log.Warning("存档不存在，无法加载");
        }
    }
    if (!loaded) {
        ui.help->GetHelp(save_text::kOldLoadFailed);
        return false;
    }
    // Like an import: the loaded record is saved in the current format and the scene rebuilt
    // over it, rather than left under screens and statistics made for the previous one.
    return CommitImport(std::move(previous), save_text::kLoadedOldNotice);
}

bool Save::LegacyFileChecks(const std::string& path) {
    try {
        const std::string text = ui.platform->files.ReadAllText(path, kMaxSaveBytes);
        std::string_view body;
        return CheckLegacyText(text, body);
    } catch (const std::exception&) {
        return false;
    }
}

bool Save::SaveGameOld() {
    if (!PrepareRecordForSave()) return false;
    auto& files = ui.platform->files;
    auto& log = ui.platform->log;
    try {
        EnsureDirectory();
        const std::string body =
            SerializeEngineBody(*ui.gameData, [&log](const std::string& line) { log.Warning(line); });
        const std::string text = MakeSaveText(body, kSaveSalt);
        const std::string current = PathOf(kLegacyFile);
        const std::string temp = PathOf(kLegacyTempFile);
        // As in SaveGame: only a file that passes its check may replace the backup.
        if (files.Exists(current)) {
            if (LegacyFileChecks(current))
                files.Copy(current, PathOf(kLegacyBackupFile));
            else
                log.Warning("旧版存档无法读取，备份保持不变");
        }
        files.WriteAllText(temp, text);
        files.Move(temp, current);
        ui.help->GetHelp(save_text::kOldSaved + current);
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("存档失败: ") + e.what());
        DeletePartialTemporaryFile(kLegacyTempFile);
        ui.help->GetHelp(save_text::kOldSaveFailed);
        return false;
    }
}

}  // namespace tq
