// Moving a game by text: the import of a late-game save text (check, read, save) and the first
// format's check and conversion.
#include <benchmark/benchmark.h>

#include "persistence/legacy_codec.h"
#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// Fills nearly every part of the record, so that the serialised text is long: the two treasure
// ranges alone give 34 + 57 = 91 entries.
std::string LateGameText() {
    GameData d;
    d.Exp = 1.234567890123e150;
    d.BossLv = 449;
    d.VSCode = 34;
    for (auto& v : d.HeroLv) v = 123456789;
    for (auto& v : d.SkillLv0) v = 4321;
    for (auto& v : d.ArtifactsLv) v = 99;
    for (auto& row : d.HeroSkill)
        for (auto& v : row) v = 50;
    for (int id = 0; id <= 33; ++id) d.TreasureList[id] = 5;
    for (int id = 1001; id <= 1057; ++id) d.TreasureList[id] = 5;
    // The text carries the check suffix made with the same salt, so the import goes past the check
    // and into reading the body.
    return MakeSaveText(SerializeBody(d), TOMEQUEST_SAVE_SALT);
}

std::string LateFirstFormatText() {
    GameDataOld old;
    old.Exp = 1.5e90;
    old.VSCode = 20;
    for (auto& v : old.HeroLv) v = 123456789;
    for (auto& v : old.YabouLv) v = 999;
    for (auto& s : old.HeroSkillStrings) s = "50|50|50|50|50|50|50|50|50";
    // Appends "0:5,1:5," and so on up to "33:5,", which leaves a comma after the last pair.
    for (int id = 0; id <= 33; ++id) old.TreasureList += std::to_string(id) + ":5,";
    return MakeSaveText(SerializeEngineBody(old), TOMEQUEST_SAVE_SALT);
}

void BM_InPortSave(benchmark::State& state) {
    testing::TestGame t;
    // Built before the loop, so that the timing covers the import and not the making of the text.
    const std::string text = LateGameText();
    for (auto _ : state) benchmark::DoNotOptimize(t.game->save.InPortSave(text));
}
BENCHMARK(BM_InPortSave);

void BM_FirstFormatCheckAndConvert(benchmark::State& state) {
    testing::TestGame t;
    const std::string text = LateFirstFormatText();
    for (auto _ : state) {
        // A new record for each pass, so that no pass reads into fields filled by the one before;
        // building and destroying it is part of the measured time.
        GameDataOld old;
        t.game->save.TryLoadOldSave(text, old);
        benchmark::DoNotOptimize(Save::ConvertOldToNew(old));
    }
}
BENCHMARK(BM_FirstFormatCheckAndConvert);

}  // namespace
}  // namespace tq
