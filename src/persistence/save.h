#pragma once
#include <string>

#include "core/registry.h"
#include "persistence/game_data_old.h"

namespace tq {

// What the title screen and the settings panel show from the save manager.
struct SaveScreen {
    bool continueButtonVisible = false;
    bool newGameButtonVisible = false;
    bool AllowMenuVisible = false;  // the first-start panel
    std::string saveWayText;        // "存档路径：" + path, in the settings panel
    bool saveTextMenuVisible = false;  // the save-text panel over the settings: export, import, the first format
    // Why the scene is about to be rebuilt (an import, a first-format load or migration): the
    // front end shows it on the next scene's title screen, which the player continues from.
    std::string reloadNotice;

    template <class V>
    void VisitFields(V&& v) const {
        v("continueButtonVisible", continueButtonVisible); v("newGameButtonVisible", newGameButtonVisible); v("AllowMenuVisible", AllowMenuVisible); v("saveWayText", saveWayText); v("saveTextMenuVisible", saveTextMenuVisible); v("reloadNotice", reloadNotice);
    }
};

// Writes the record as the checked save text, keeps the previous file as the backup, and reads
// the newest valid copy back.
class Save {
public:
    static constexpr const char* kDirectory = "Save";
    static constexpr const char* kCurrentFile = "SaveDataV2.sav";
    static constexpr const char* kTempFile = "SaveDataV2.sav.tmp";
    static constexpr const char* kBackupFile = "SaveDataV2.bak";
    static constexpr const char* kLegacyFile = "SaveData.sav";
    static constexpr const char* kLegacyTempFile = "SaveData.sav.tmp";
    static constexpr const char* kLegacyBackupFile = "SaveData.bak";
    // A save text larger than this is refused like a damaged one, without being read whole.
    static constexpr size_t kMaxSaveBytes = 16u << 20;

    explicit Save(UI& ui) : ui(ui) {}

    // Returns whether the text reached "SaveDataV2.sav".
    bool SaveGame();
    // The clock's auto-save: SaveGame, or, with autoSavesToDisk off, only the steps SaveGame
    // takes on the record, so a balance run computes exactly what a played game does without
    // writing anything.
    bool AutoSaveGame();
    bool autoSavesToDisk = true;
    // Fills the live record from the best available file. Returns false when no file could be
    // used and the player was sent back to a new game. A file that could not be read at all
    // (as opposed to one whose text was refused) is set aside as "<name>.damaged-<UTC seconds>"
    // before anything is written; when even that fails, both files are left alone and saving
    // stays off for this game (SavingBlocked), with a popup saying so.
    bool LoadGame();
    // Deletes what interrupted saves left in the save directory: "SaveDataV2.sav.tmp" and the
    // hidden temporaries of a copy to the current or backup file, nothing else. Each deletion is
    // logged; failures are logged and skipped. Returns how many files were deleted. Call it at
    // game start, once the data directory's lock is held, so another game's files are safe.
    int RemoveStaleTemporaryFiles();
    bool SaveExists();
    void SaveCheck();
    // The first-start panel's button.
    void CloseAllowMenu() { screen.AllowMenuVisible = false; }
    void ShowSaveWay();
    static std::string MD5校验(const std::string& plainText);
    bool TryLoadNewSave(const std::string& path);
    // Parses a checked save text into `into`; false (with the log line) when it is refused.
    bool TryParseSaveText(const std::string& text, GameData& into);
    // The whole checked text of the live record, as written to the file.
    std::string BuildSaveText();

    // ---- Moving a game by text (save_text.cpp) ----
    // The settings' button and the save-text panel's close button.
    void ShowSaveTextMenu() { screen.saveTextMenuVisible = true; }
    void CloseSaveTextMenu() { screen.saveTextMenuVisible = false; }
    // Puts the current save text on the clipboard, reads it back and tells the player whether
    // the whole text arrived.
    void OutPutSave();
    // Import a pasted save text: InPortSave finds the check suffix at the last "Check",
    // InPortSaveOld by position. A first-format body (one with HeroSkillStrings) is converted
    // by ConvertOldToNew, a current one (one with HeroSkill, in either box) read over the
    // template's values with the current format's version check; the old box reads any other
    // body by the first format's rules. Only a text that passes
    // every check replaces the game, which is then saved and the scene reload requested (the
    // player continues from the title screen); returns whether that happened. Any refusal shows
    // its popup and leaves the game and the files exactly as they were.
    bool InPortSave(const std::string& pastedText);
    bool InPortSaveOld(const std::string& pastedText);
    // Overwrites every field of the live record with the template's values; TreasureList
    // entries the template lacks are removed too.
    void ReSetData();
    // The starting values (the scene's template record); the defaults while none is set.
    const GameData* Template = nullptr;

    // ---- The first save format (save_legacy.cpp) ----
    // Checks a first-format text and reads its record into oldData (unchanged when refused).
    bool TryLoadOldSave(const std::string& txt, GameDataOld& oldData);
    static GameData ConvertOldToNew(const GameDataOld& oldData);
    // The settings' first-format buttons. LoadGameOld reads "SaveData.sav", else "SaveData.bak",
    // and on success saves the game in the current format and requests the scene reload, as an
    // import does (failures show a popup and change nothing); SaveGameOld writes the live record
    // as "SaveData.sav" (the previous one kept as "SaveData.bak").
    bool LoadGameOld();
    // Checks a first-format text and, when it passes, replaces the live record by it.
    bool TryLoadData(const std::string& text);
    bool SaveGameOld();

    std::string DirectoryPath() const;
    std::string PathOf(const char* file) const;

    // True while saves are refused because a save file could be neither read nor set aside.
    bool SavingBlocked() const { return savingBlocked_; }

    UI& ui;
    bool SaveChange = false;
    // Set by LoadGame when save files were there but none could be used, so the player was sent
    // to a new game over them (the runner reports it in its exit status); false otherwise.
    bool startedOverDamagedSave = false;
    SaveScreen screen;

private:
    enum class FileOutcome { Missing, Loaded, Refused, Unreadable };
    // Which import took the text: InPortSave's or InPortSaveOld's.
    enum class ImportKind { Current, Old };

    // The steps of a save on the record itself (the version stamp and what it brings up to
    // date); false, with the popup, when this version may not save the record.
    bool PrepareRecordForSave();

    // Exists, with a file that cannot be looked at taken as present (logged as a warning).
    bool MayExist(const std::string& path);
    // Reads and parses one file into the live record; the record changes only on Loaded.
    FileOutcome ReadAndParse(const std::string& path);
    // ReadAndParse for a file that LoadGame tries; Missing when it is not there.
    FileOutcome LoadCandidate(const std::string& path);
    // Moves a file aside as "<path>.damaged-<UTC seconds>"; false (logged) when that fails.
    bool SetAside(const std::string& path);
    // SetAside for a file that could not be read; when that fails too, saving is blocked.
    bool KeepUnreadable(const std::string& path);
    // Reads a whole save file; false (with the log line) when it cannot be read.
    bool ReadSaveFile(const std::string& path, std::string& text);
    // Whether the file is read and accepted exactly as LoadGame would accept it.
    bool FileLoads(const std::string& path);
    void DeletePartialTemporaryFile(const char* file = kTempFile);
    // LoadGame's third step: migrates "SaveData.sav" into the live record and saves it.
    FileOutcome MigrateLegacySave();
    // Reads a first-format file for LoadGameOld; false (with the log line) when it cannot be
    // read or its text is refused.
    bool LoadOldFile(const std::string& path, const char* failurePrefix, const char* refusedReason);
    // Whether a first-format file's digest matches, so that it may become the backup.
    bool LegacyFileChecks(const std::string& path);
    // Creates the save directory when it is missing (throws as the file system does).
    void EnsureDirectory();
    // Checks a pasted text's digest the way its box reads it, then imports the body.
    bool ImportPastedText(const std::string& pastedText, ImportKind kind);
    // The import after the digest matched: the version check, the body read into the live
    // record, then CommitImport.
    bool ImportCheckedBody(std::string_view body, ImportKind kind);
    // Saves the record that replaced `previous` and requests the reload with `notice`; when the
    // save fails, `previous` comes back, with a popup.
    bool CommitImport(GameData previous, const char* notice);
    // Shows a refusal as the popup and logs it as an error.
    void RefuseImport(const std::string& message);
    static bool IsStaleTemporaryName(const std::string& name);

    bool savingBlocked_ = false;
};

}  // namespace tq
