// Feeds arbitrary pasted texts to the two imports of the save-text panel. The first byte chooses
// the box (bit 0), whether the rest gets a correct check suffix so that the body's readers are
// reached (bit 1), and whether it is pasted with a byte-order mark and Windows line breaks
// (bit 2). Whatever the text, an import either replaces the game, with a save that loads back to
// exactly the new record, or leaves the record and the files as they were.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "memory_file_system.h"
#include "persistence/save_codec.h"

namespace {

using tq::fuzz::MemoryFileSystem;

struct World {
    MemoryFileSystem files;
    tq::platform::ManualClock clock{639'159'120'000'000'000, 639'159'120'000'000'000};
    tq::fuzz::NullLog log;
    tq::platform::MemoryClipboard clipboard;
    tq::platform::Platform platform{files, clock, log, &clipboard};
    std::unique_ptr<tq::Game> game;
    std::map<std::string, std::string> savedFiles;

    World() {
        NewGame();
        game->gameData.Exp = 12345;
        game->gameData.TreasureList = {{7, 3}};
        if (!game->save.SaveGame()) __builtin_trap();
        savedFiles = files.files;
    }
    void NewGame() { game = std::make_unique<tq::Game>(platform, 1); }
};

std::string WithCrLf(const std::string& text) {
    std::string out = "\xEF\xBB\xBF";
    for (size_t i = 0; i < text.size(); ++i) {
        if (i && i % 64 == 0) out += "\r\n";
        out += text[i];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size == 0) return 0;
    tq::Game& game = *world.game;
    world.files.files = world.savedFiles;
    const tq::GameData before = game.gameData;

    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 2) text = tq::MakeSaveText(text, TOMEQUEST_SAVE_SALT);
    if (data[0] & 4) text = WithCrLf(text);
    const bool imported = data[0] & 1 ? game.save.InPortSaveOld(text) : game.save.InPortSave(text);

    if (imported != game.ReloadRequested()) __builtin_trap();
    if (!imported) {
        if (!(game.gameData == before) || world.files.files != world.savedFiles) __builtin_trap();
        return 0;
    }
    // The saved text loads back to the record that replaced the game.
    const std::string saved = world.files.files.at(game.save.PathOf(tq::Save::kCurrentFile));
    tq::GameData loaded;
    if (!game.save.TryParseSaveText(saved, loaded) || !(loaded == game.gameData)) __builtin_trap();
    world.NewGame();  // the reload; the next input starts from the saved files again
    world.game->gameData = before;
    return 0;
}
