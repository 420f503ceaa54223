// The save manager's moving of a game by text: export to the clipboard and the two imports.
#include "combat/war.h"
#include "core/help.h"
#include "persistence/legacy_codec.h"
#include "persistence/save.h"
#include "persistence/save_codec.h"
#include "persistence/save_text_messages.h"
#include "platform/platform.h"
#include "side/setting.h"

namespace tq {

namespace {

// The oldest version code that InPortSave takes (v0.3).
constexpr int32_t kOldestImportedVersion = 2;
// A received digest is logged up to this length: a text cut short can leave anything after
// its last marker.
constexpr size_t kLoggedDigestLength = 40;

std::string ForLog(std::string_view digest) {
    if (digest.size() <= kLoggedDigestLength) return std::string(digest);
    size_t cut = kLoggedDigestLength;  // at a character's start, so the line stays UTF-8
    while (cut > 0 && (static_cast<unsigned char>(digest[cut]) & 0xC0) == 0x80) --cut;
    return std::string(digest.substr(0, cut)) + "…";
}

}  // namespace

void Save::OutPutSave() {
    // The text a save would write now, version stamp included, so that it imports anywhere.
    if (!PrepareRecordForSave()) return;
    const std::string text = BuildSaveText();
    const std::string_view digest = std::string_view(text).substr(text.size() - 32);
    platform::Clipboard* clipboard = ui.platform->clipboard;
    const bool copied = clipboard && clipboard->SetText(text) && clipboard->GetText() == text;
    ui.help->GetHelp(copied ? save_text::CopiedMessage(digest) : save_text::kCopyFailed);
}

void Save::RefuseImport(const std::string& message) {
    ui.platform->log.Error(message);
    ui.help->GetHelp(message);
}

bool Save::InPortSave(const std::string& pastedText) {
    return ImportPastedText(pastedText, ImportKind::Current);
}

bool Save::InPortSaveOld(const std::string& pastedText) {
    return ImportPastedText(pastedText, ImportKind::Old);
}

bool Save::ImportPastedText(const std::string& pastedText, ImportKind kind) {
    auto& log = ui.platform->log;
    const std::string text = CleanPastedText(pastedText);
    std::string_view body, digest;
    // The current box finds the check suffix at its marker, the first-format box by position.
    const bool split = kind == ImportKind::Current ? SplitSaveText(text, body, digest)
                                                   : SplitLegacyText(text, body, digest);
    if (!split) {
        log.Error(kind == ImportKind::Current ? "校验失败：缺少 Check 标记" : "校验失败：文本过短");
        ui.help->GetHelp(save_text::kDigestFailed);
        return false;
    }
    if (!DigestMatches(body, digest)) {
        // Only what was received: the expected digest would tell anyone how to sign a text.
        log.Error("校验失败" + ForLog(digest));
        ui.help->GetHelp(save_text::kDigestFailed);
        return false;
    }
    log.Info("校验成功");
    return ImportCheckedBody(body, kind);
}

bool Save::ImportCheckedBody(std::string_view body, ImportKind kind) {
    auto& log = ui.platform->log;
    nlohmann::json object;
    int32_t version = 0;
    try {
        object = ParseBodyObject(body);
        version = ReadVersionCode(object);
    } catch (const std::exception& e) {
        // A body that cannot be read is refused here, before anything is replaced.
        RefuseImport((kind == ImportKind::Current ? "版本号解析失败：" : "存档解析失败: ") +
                     std::string(e.what()));
        return false;
    }
    log.Info("存档版本号 = " + std::to_string(version));
    // A current text pasted into the first-format box is imported as a current text: read by
    // the first format's rules it would lose its hero skills, teams, treasures and date.
    if (IsCurrentBody(object) && !IsLegacyBody(object)) kind = ImportKind::Current;
    if (kind == ImportKind::Current && version < kOldestImportedVersion) {
        log.Info("旧版本存档，执行额外操作…");
        ui.help->GetHelp(save_text::kBelowV03);
        return false;
    }
    if (version > Setting::VerCode) {
        ui.help->GetHelp(save_text::kNewerVersion);
        return false;
    }

    GameData previous = *ui.gameData;
    try {
        if (IsLegacyBody(object)) {
            // A first-format record, pasted in either box: its hero skills and treasures are
            // converted rather than dropped.
            GameDataOld old;
            PopulateOldFromObject(object, old);
            *ui.gameData = ConvertOldToNew(old);
        } else if (kind == ImportKind::Current) {
            ReSetData();
            PopulateTolerant(object, *ui.gameData,
                             [&log](const std::string& key) { log.Warning("忽略不兼容字段：" + key); });
        } else {
            ReSetData();
            PopulateEngineFields(object, *ui.gameData);
        }
    } catch (const std::exception& e) {
        *ui.gameData = std::move(previous);
        RefuseImport("存档解析失败: " + std::string(e.what()));
        return false;
    }
    NormalizeLoadedRecord(*ui.gameData, [&log](const std::string& line) { log.Warning(line); });
    return CommitImport(std::move(previous), save_text::kImportedNotice);
}

bool Save::CommitImport(GameData previous, const char* notice) {
    // The running battle's damage would otherwise flow into the imported best averages when
    // the save brings them up to date.
    if (ui.useWar) ui.useWar->ClearDamageHistory();
    if (!SaveGame()) {
        *ui.gameData = std::move(previous);
        ui.help->GetHelp(save_text::kImportNotSaved);
        return false;
    }
    screen.reloadNotice = notice;
    ui.RequestReload();
    return true;
}

void Save::ReSetData() { *ui.gameData = Template ? *Template : GameData{}; }

}  // namespace tq
