// Feeds arbitrary texts to the save-text loader. The first byte chooses whether the rest is used
// as it is or as a body that gets a correct check suffix, so the JSON reader and the repairs
// behind the digest are reached too, not only the digest comparison.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "null_file_system.h"
#include "persistence/save_codec.h"

namespace {

using tq::fuzz::NullFileSystem;

class NullLog : public tq::platform::Log {
public:
    void Write(tq::platform::LogLevel, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullFileSystem files;
    static tq::platform::ManualClock clock(0, 0);
    static NullLog log;
    static tq::platform::Platform platform{files, clock, log};
    static tq::Game game(platform, 1);
    if (size == 0) return 0;

    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) text = tq::MakeSaveText(text, TOMEQUEST_SAVE_SALT);
    tq::GameData record;
    if (game.save.TryParseSaveText(text, record)) {
        // Whatever was accepted must write out again and read back to the same record.
        tq::GameData again;
        const std::string body = tq::SerializeBody(record);
        tq::PopulateFromBody(body, again);
        if (!(again == record)) __builtin_trap();
    }
    return 0;
}
