#include "persistence/save.h"

#include <string_view>

#include "core/help.h"
#include "persistence/save_codec.h"
#include "platform/digest.h"
#include "platform/platform.h"
#include "side/setting.h"

namespace tq {

namespace {
constexpr std::string_view kSalt = TOMEQUEST_SAVE_SALT;

enum class TextCheck { Ok, NoMarker, BadDigest };

// Splits a save text (with or without its BOM) and checks its digest; `body` is set on Ok.
TextCheck CheckSaveText(std::string_view text, std::string_view& body) {
    std::string_view digest;
    if (!SplitSaveText(StripBom(text), body, digest)) return TextCheck::NoMarker;
    std::string salted(body);
    salted.append(kSalt);
    return digest == Save::MD5校验(salted) ? TextCheck::Ok : TextCheck::BadDigest;
}
}  // namespace

std::string Save::DirectoryPath() const {
    return platform::Join(ui.platform->files.DataDirectory(), kDirectory);
}

std::string Save::PathOf(const char* file) const { return platform::Join(DirectoryPath(), file); }

std::string Save::MD5校验(const std::string& plainText) { return platform::Md5Hex(plainText); }

std::string Save::BuildSaveText() {
    auto& log = ui.platform->log;
    const std::string body =
        SerializeBody(*ui.gameData, [&log](const std::string& line) { log.Warning(line); });
    return MakeSaveText(body, kSalt);
}

bool Save::SaveGame() {
    GameData& d = *ui.gameData;
    if (d.VSCode > Setting::VerCode) {
        ui.help->GetHelp("存档版本号大于当前版本，无法存档");
        return false;
    }
    if (Setting::VerCode > 0) d.VSCode = Setting::VerCode;
    // The recent-damage figures (War::UpdateRecentAverageDamage) are brought up to date here
    // once the damage records exist.

    auto& files = ui.platform->files;
    auto& log = ui.platform->log;
    try {
        const std::string dir = DirectoryPath();
        if (!files.Exists(dir)) {
            files.CreateDirectory(dir);
            log.Info("创建目录: " + dir);
        }
        const std::string text = std::string(kUtf8Bom) + BuildSaveText();
        const std::string current = PathOf(kCurrentFile);
        const std::string temp = PathOf(kTempFile);
        // Only a current file that loads may replace the backup: after a recovery from the
        // backup, a damaged file must not overwrite the only good copy.
        if (files.Exists(current)) {
            if (FileLoads(current))
                files.Copy(current, PathOf(kBackupFile));
            else
                log.Warning("当前存档无法读取，备份保持不变");
        }
        files.WriteAllText(temp, text);  // flushed before the rename
        files.Move(temp, current);       // atomic: the current file is never missing
        return true;
    } catch (const std::exception& e) {
        log.Error(std::string("存档失败: ") + e.what());
        DeletePartialTemporaryFile();
        return false;
    }
}

void Save::DeletePartialTemporaryFile() {
    // A partial text would hold the disk's space, so that on a full disk every later save fails
    // too; the next save writes it afresh anyway.
    try {
        ui.platform->files.Delete(PathOf(kTempFile));
    } catch (const std::exception& e) {
        ui.platform->log.Warning(std::string("无法删除临时文件: ") + e.what());
    }
}

bool Save::IsStaleTemporaryName(const std::string& name) {
    return name == kTempFile || platform::IsCopyTemporaryName(name, kBackupFile) ||
           platform::IsCopyTemporaryName(name, kCurrentFile);
}

int Save::RemoveStaleTemporaryFiles() {
    auto& files = ui.platform->files;
    auto& log = ui.platform->log;
    std::vector<std::string> names;
    try {
        names = files.ListDirectory(DirectoryPath());
    } catch (const std::exception& e) {
        log.Warning(std::string("无法检查存档目录: ") + e.what());
        return 0;
    }
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsStaleTemporaryName(name)) continue;
        const std::string path = PathOf(name.c_str());
        try {
            files.Delete(path);
            log.Info("已删除残留的临时文件: " + path);
            ++removed;
        } catch (const std::exception& e) {
            log.Warning(std::string("无法删除残留的临时文件: ") + e.what());
        }
    }
    return removed;
}

bool Save::MayExist(const std::string& path) {
    try {
        return ui.platform->files.Exists(path);
    } catch (const std::exception& e) {
        // Taken as present: trying to read it fails safely, while skipping it could start a new
        // game whose saves overwrite a good file.
        ui.platform->log.Warning(std::string("无法确认存档是否存在: ") + e.what());
        return true;
    }
}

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

bool Save::TryLoadNewSave(const std::string& path) {
    std::string text;
    if (!ReadSaveFile(path, text)) return false;
    // Parse into a copy: the live record changes only when the whole text was accepted.
    GameData fresh = *ui.gameData;
    if (!TryParseSaveText(text, fresh)) return false;
    *ui.gameData = std::move(fresh);
    return true;
}

bool Save::LoadGame() {
    auto& log = ui.platform->log;
    const std::string current = PathOf(kCurrentFile);
    const std::string backup = PathOf(kBackupFile);

    if (MayExist(current)) {
        if (TryLoadNewSave(current)) {
            log.Info("加载新版存档成功");
            return true;
        }
        log.Warning("新版存档损坏，尝试读取备份……");
    }
    if (MayExist(backup)) {
        if (TryLoadNewSave(backup)) {
            log.Info("从新版备份读取成功（自动恢复）");
            SaveGame();
            return true;
        }
        log.Error("新版备份也损坏");
    }
    // The first save format is migrated by the legacy reader once it exists; until then a lone
    // legacy file is left untouched for it.
    log.Warning("未找到可用存档，使用默认数据");
    SetAsideDamagedFiles();
    return false;
}

void Save::SetAsideDamagedFiles() {
    auto& files = ui.platform->files;
    auto& log = ui.platform->log;
    const int64_t stamp = ui.platform->clock.UtcTicks() / 10'000'000;
    bool setAside = false;
    for (const char* name : {kCurrentFile, kBackupFile}) {
        const std::string path = PathOf(name);
        if (!MayExist(path)) continue;
        const std::string kept = path + ".damaged-" + std::to_string(stamp);
        try {
            files.Move(path, kept);
            log.Warning("已保留损坏的存档: " + kept);
            setAside = true;
        } catch (const std::exception& e) {
            log.Error(std::string("无法保留损坏的存档: ") + e.what());
        }
    }
    if (setAside) ui.help->GetHelp("存档已损坏，无法读取。\n损坏的存档已另行保留，将开始新游戏。");
}

bool Save::SaveExists() { return MayExist(PathOf(kCurrentFile)) || MayExist(PathOf(kLegacyFile)); }

void Save::SaveCheck() {
    const bool present = SaveExists();
    screen.continueButtonVisible = present;
    screen.newGameButtonVisible = !present;
    screen.AllowMenuVisible = !present;
}

void Save::ShowSaveWay() { screen.saveWayText = "存档路径：" + PathOf(kCurrentFile); }

}  // namespace tq
