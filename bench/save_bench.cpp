// Save file speed: serialising and checking a full record, a whole SaveGame on disk, LoadGame.
#include <benchmark/benchmark.h>

#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// A late-game record: every array filled with large values, a full treasure list.
void FillLateGame(GameData& d) {
    d.Exp = 1.234567890123e150;
    d.Yabou = 9.87654321e60;
    d.BossLv = 449;
    d.Hard = 1;
    d.Seed = "Ab3dEf7h";
    // Four characters outside ASCII, 12 bytes in UTF-8, so the text is not all single-byte.
    d.UserName = "玩家名字";
    for (auto& v : d.HeroLv) v = 123456789;
    for (auto& v : d.SkillLv0) v = 4321;
    for (auto& v : d.SkillLv1) v = 4321;
    for (auto& v : d.SkillLv2) v = 4321;
    for (auto& v : d.YabouLv) v = 999;
    for (auto& v : d.LeaderLv) v = 999;
    for (auto& v : d.ArtifactsLv) v = 99;
    for (auto& row : d.HeroSkill)
        for (auto& v : row) v = 50;
    // Ids 0 to 33 and 1001 to 1057 give 34 + 57 = 91 treasures, each with the value 5.
    for (int id = 0; id <= 33; ++id) d.TreasureList[id] = 5;
    for (int id = 1001; id <= 1057; ++id) d.TreasureList[id] = 5;
    d.DamageRecordData = {1.1e140, 1.2e140, 1.3e140, 0, 0};
}

void BM_SerializeAndDigest(benchmark::State& state) {
    GameData d;
    FillLateGame(d);
    // The record is filled once, outside the loop; each iteration pays for both the body and the
    // save text built from it.
    for (auto _ : state) benchmark::DoNotOptimize(MakeSaveText(SerializeBody(d), "12345678"));
}
BENCHMARK(BM_SerializeAndDigest);

void BM_SaveGame(benchmark::State& state) {
    testing::TestGame t;
    FillLateGame(t.data());
    for (auto _ : state) benchmark::DoNotOptimize(t.game->save.SaveGame());
}
BENCHMARK(BM_SaveGame);

void BM_LoadGame(benchmark::State& state) {
    testing::TestGame t;
    FillLateGame(t.data());
    // Saving comes before the timed loop, so LoadGame has this full record to read and the writes
    // are not counted.
    t.game->save.SaveGame();
    t.game->save.SaveGame();
    for (auto _ : state) benchmark::DoNotOptimize(t.game->save.LoadGame());
}
BENCHMARK(BM_LoadGame);

void BM_IdleTick(benchmark::State& state) {
    testing::TestGame t;
    t.game->main.NewGame();
    // Nothing is reset between iterations, so each tick continues from the state the previous one
    // left.
    for (auto _ : state) t.game->main.TimeShiKe();
}
BENCHMARK(BM_IdleTick);

}  // namespace
}  // namespace tq
