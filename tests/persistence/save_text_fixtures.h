#pragma once
// Fixtures of the save-text tests: a game on the main screen with a save, the save directory's
// bytes, and first-format texts built from a record.
#include <filesystem>
#include <map>
#include <string>

#include "persistence/legacy_codec.h"
#include "save_fixtures.h"

namespace tq::testing {

// Every file of a directory with its bytes, to show that nothing on disk changed.
inline std::map<std::string, std::string> DirectoryBytes(const std::string& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        files[e.path().filename().string()] = ReadFile(e.path().string());
    return files;
}

// A first-format text of a record, as the first versions wrote it.
inline std::string LegacyText(const GameDataOld& old) { return Checked(SerializeEngineBody(old)); }

// A game past its opening tutorial, on the main screen, with some progress saved.
inline void PlayAndSave(Game& g) {
    g.Apply(cmd::CloseAllowMenu{});
    g.Apply(cmd::NewGame{});
    g.Apply(cmd::CloseTeach{});
    GameData& d = g.gameData;
    d.Exp = 4321.5;
    d.BossLv = 37;
    d.HeroSkill[3][2] = 4;
    d.TreasureList = {{7, 3}};
    d.UserName = "本机玩家";
    g.save.SaveGame();
    g.save.SaveGame();  // a backup too
}

// The same game with the save-text panel open.
inline void OnSaveTextPanel(Game& g) {
    PlayAndSave(g);
    g.Apply(cmd::ShowSetMenu{});
    g.Apply(cmd::ShowSaveTextMenu{});
}

}  // namespace tq::testing
