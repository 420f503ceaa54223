// Feeds arbitrary texts to the first-format loader: TryLoadOldSave with ConvertOldToNew, as the
// migration of "SaveData.sav" does, and TryLoadData, as the settings panel's loader does. With
// the first byte's bit 0 set, the rest is a body that gets a correct check suffix, so that the
// reader and the conversion behind the digest are reached. A record that was read must write
// out in the first form and read back the same, and its conversion must survive a save.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "memory_file_system.h"
#include "persistence/legacy_codec.h"
#include "persistence/save_codec.h"

namespace {

void ExpectSaveRoundTrip(const tq::GameData& record) {
    tq::GameData again;
    tq::PopulateFromBody(tq::SerializeBody(record), again);
    if (!(again == record)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tq::fuzz::MemoryFileSystem files;
    static tq::platform::ManualClock clock(0, 0);
    static tq::fuzz::NullLog log;
    static tq::platform::Platform platform{files, clock, log};
    static tq::Game game(platform, 1);
    if (size == 0) return 0;

    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) text = tq::MakeSaveText(text, TOMEQUEST_SAVE_SALT);

    tq::GameDataOld old;
    if (game.save.TryLoadOldSave(text, old)) {
        tq::GameDataOld again;
        tq::PopulateOldFromObject(tq::ParseBodyObject(tq::SerializeEngineBody(old)), again);
        if (!(again == old)) __builtin_trap();
        tq::GameData converted = tq::Save::ConvertOldToNew(old);
        tq::NormalizeLoadedRecord(converted, [](const std::string&) {});
        ExpectSaveRoundTrip(converted);
    }

    const tq::GameData before = game.gameData;
    if (game.save.TryLoadData(text)) {
        ExpectSaveRoundTrip(game.gameData);
        game.gameData = before;
    } else if (!(game.gameData == before)) {
        __builtin_trap();  // a refused text changes nothing
    }
    return 0;
}
