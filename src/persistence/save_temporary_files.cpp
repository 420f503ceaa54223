// The save manager's clean-up of temporary files left by failed or interrupted saves.
#include <string>
#include <vector>

#include "persistence/save.h"
#include "platform/platform.h"

namespace tq {

void Save::DeletePartialTemporaryFile(const char* file) {
    // A partial text would hold the disk's space, so that on a full disk every later save fails
    // too; the next save writes it afresh anyway.
    try {
        ui.platform->files.Delete(PathOf(file));
    } catch (const std::exception& e) {
        ui.platform->log.Warning(std::string("无法删除临时文件: ") + e.what());
    }
}

bool Save::IsStaleTemporaryName(const std::string& name) {
    return name == kTempFile || platform::IsCopyTemporaryName(name, kBackupFile) ||
           platform::IsCopyTemporaryName(name, kCurrentFile) || name == kLegacyTempFile ||
           platform::IsCopyTemporaryName(name, kLegacyBackupFile);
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

}  // namespace tq
