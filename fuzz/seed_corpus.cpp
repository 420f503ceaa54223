// Writes a few starting inputs for the save-text fuzzer into the given directory.
#include <fstream>
#include <iostream>
#include <string>

#include "core/game_data.h"
#include "persistence/save_codec.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_save_seed_corpus DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    tq::GameData fresh;
    tq::GameData rich;
    rich.Exp = 1e80;
    rich.UserName = "玩家Check";
    rich.TreasureList = {{1, 2}, {1001, 3}};
    rich.DateYMD = {639'139'824'845'000'000, true};
    int n = 0;
    for (const tq::GameData* d : {&fresh, &rich}) {
        const std::string body = tq::SerializeBody(*d);
        // Odd first byte: the fuzzer appends the check suffix itself.
        std::ofstream(dir + "/body" + std::to_string(n), std::ios::binary) << '\x01' << body;
        std::ofstream(dir + "/text" + std::to_string(n), std::ios::binary)
            << '\x00' << tq::MakeSaveText(body, TOMEQUEST_SAVE_SALT);
        ++n;
    }
    return 0;
}
