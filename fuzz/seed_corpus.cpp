// Writes a few starting inputs for one of the fuzz targets into the given directory:
//   fuzz_save_seed_corpus DIR save|import|legacy
// The first byte of each input is the target's mode byte (see each target's header comment).
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "persistence/game_data_old.h"
#include "persistence/legacy_codec.h"
#include "persistence/save_codec.h"

namespace {

std::vector<tq::GameData> CurrentRecords() {
    tq::GameData fresh;
    tq::GameData rich;
    rich.Exp = 1e80;
    rich.UserName = "玩家Check";
    rich.TreasureList = {{1, 2}, {1001, 3}};
    rich.DateYMD = {639'139'824'845'000'000, true};
    rich.VSCode = 34;
    rich.HeroSkill[4][2] = 7;
    return {fresh, rich};
}

std::vector<tq::GameDataOld> FirstFormatRecords() {
    tq::GameDataOld fresh;
    tq::GameDataOld rich;
    rich.Exp = 5e12;
    rich.VSCode = 20;
    rich.HeroSkillStrings[3] = "3|0|5";
    rich.HeroSkillStrings[40] = "1|x|2147483648|-4";
    rich.TreasureList = "12:1,15:2,17";
    rich.DateYMD = "2020/01/01";
    rich.UserName = "旧版玩家";
    return {fresh, rich};
}

void Write(const std::string& path, char mode, const std::string& text) {
    std::ofstream(path, std::ios::binary) << mode << text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[2] : "";
    if (kind != "save" && kind != "import" && kind != "legacy") {
        std::cerr << "usage: fuzz_save_seed_corpus DIR save|import|legacy\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<std::string> bodies;
    for (const auto& d : CurrentRecords()) bodies.push_back(tq::SerializeBody(d));
    for (const auto& d : CurrentRecords()) bodies.push_back(tq::SerializeEngineBody(d));
    for (const auto& d : FirstFormatRecords()) bodies.push_back(tq::SerializeEngineBody(d));
    int n = 0;
    for (const std::string& body : bodies) {
        const std::string text = tq::MakeSaveText(body, TOMEQUEST_SAVE_SALT);
        const std::string at = dir + "/" + std::to_string(n++);
        if (kind == "save") {
            // Odd first byte: the target appends the check suffix itself.
            Write(at + "-body", '\x01', body);
            Write(at + "-text", '\x00', text);
        } else if (kind == "import") {
            // Bit 0 the old box, bit 1 the suffix added, bit 2 a BOM and Windows line breaks.
            Write(at + "-body", '\x02', body);
            Write(at + "-body-old", '\x03', body);
            Write(at + "-text-crlf", '\x04', text);
        } else {
            Write(at + "-body", '\x01', body);
            Write(at + "-text", '\x00', text);
        }
    }
    return 0;
}
