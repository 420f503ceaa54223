// The save manager's writing half: paths, SaveGame and the title screen's save check.
#include "persistence/save.h"

#include "combat/war.h"
#include "core/help.h"
#include "persistence/save_codec.h"
#include "persistence/save_salt.h"
#include "platform/digest.h"
#include "platform/platform.h"
#include "side/setting.h"

namespace tq {

std::string Save::DirectoryPath() const {
    return platform::Join(ui.platform->files.DataDirectory(), kDirectory);
}

std::string Save::PathOf(const char* file) const { return platform::Join(DirectoryPath(), file); }

std::string Save::MD5校验(const std::string& plainText) { return platform::Md5Hex(plainText); }

std::string Save::BuildSaveText() {
    auto& log = ui.platform->log;
    const std::string body =
        SerializeBody(*ui.gameData, [&log](const std::string& line) { log.Warning(line); });
    return MakeSaveText(body, kSaveSalt);
}

bool Save::PrepareRecordForSave() {
    GameData& d = *ui.gameData;
    if (d.VSCode > Setting::VerCode) {
        ui.help->GetHelp("存档版本号大于当前版本，无法存档");
        return false;
    }
    if (Setting::VerCode > 0) d.VSCode = Setting::VerCode;
    if (ui.useWar) ui.useWar->UpdateRecentAverageDamage();
    return true;
}

bool Save::AutoSaveGame() { return autoSavesToDisk ? SaveGame() : PrepareRecordForSave(); }

void Save::EnsureDirectory() {
    const std::string dir = DirectoryPath();
    auto& files = ui.platform->files;
    if (files.Exists(dir)) return;
    files.CreateDirectory(dir);
    ui.platform->log.Info("创建目录: " + dir);
}

bool Save::SaveGame() {
    // A save file that could be neither read nor set aside is never written over (see LoadGame).
    if (savingBlocked_) return false;
    if (!PrepareRecordForSave()) return false;

    auto& files = ui.platform->files;
    auto& log = ui.platform->log;
    try {
        EnsureDirectory();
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

bool Save::SaveExists() { return MayExist(PathOf(kCurrentFile)) || MayExist(PathOf(kLegacyFile)); }

void Save::SaveCheck() {
    const bool present = SaveExists();
    screen.continueButtonVisible = present;
    screen.newGameButtonVisible = !present;
    screen.AllowMenuVisible = !present;
}

void Save::ShowSaveWay() { screen.saveWayText = "存档路径：" + PathOf(kCurrentFile); }

}  // namespace tq
