// The whole-run regression: a fixed seed, clock and script from a new game, compared with the
// record and screens stored under tests/game/golden/. After a change that is meant to alter
// them, regenerate the expected files with
//
//     TOMEQUEST_REGENERATE_GOLDEN=1 build/asan/tests/tests_game --gtest_filter='GoldenRun.*:SecondRun.*'
//
// and review their diff like any other change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/screen_dump.h"
#include "golden_files.h"
#include "session/session.h"
#include "persistence/save_codec.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "script_file.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using Json = nlohmann::ordered_json;
using testing::CompareWithGolden;
using testing::kGoldenDir;
using testing::ReadFile;

// The later sections play pasted games after the first session, up to the end of the artifact
// section's window (1400 s to 1599 s).
constexpr double kRunSeconds = 1600;
// What the script's export put on the clipboard, which the script pastes back from this file.
const std::string kExportedText = kGoldenDir + "whole_run.export.txt";
constexpr uint32_t kSeed = 20261224;

replay::LoadedScript LoadGoldenScript() {
    std::string error;
    auto script = replay::LoadScriptFile(kGoldenDir + "whole_run.script", error);
    if (!script) throw std::runtime_error(error);
    return std::move(*script);
}

// Runs the script up to its first import and stores what its export put on the clipboard as the
// text that the import pastes back.
void RegenerateExportedText() {
    if (ReadFile(kExportedText).empty()) std::ofstream(kExportedText) << "placeholder";
    auto lines = LoadGoldenScript().lines;
    const auto import = std::find_if(lines.begin(), lines.end(), [](const ScriptLine& l) {
        return std::holds_alternative<cmd::InPortSave>(l.command);
    });
    if (import == lines.end()) throw std::runtime_error("the script has no InPortSave");
    const double seconds = import->seconds;
    lines.erase(import, lines.end());
    testing::TestPlatform env;
    session::Session session(env.platform, env.clock, kSeed, {});
    session.Run(lines, seconds);
    const auto exported = env.clipboard.GetText();
    if (!exported) throw std::runtime_error("the script exports nothing before its import");
    std::ofstream(kExportedText, std::ios::binary | std::ios::trunc) << *exported;
}

// The record as it stood at a moment of the run: a section's game, before the next one
// is pasted in over it.
struct RecordAt : session::StepObserver {
    explicit RecordAt(double seconds) : seconds(seconds) {}
    void AfterStep(session::Session& session) override {
        if (record || session.Seconds() < seconds) return;
        record = session.game().gameData;
        reloads = session.Reloads();
        summonsRunning = session.game().war.ActiveSummonSk;
    }
    double seconds;
    std::optional<GameData> record;
    int reloads = 0;  // the scene rebuilds up to then
    std::array<int32_t, 15> summonsRunning{};  // the battle's running summon actives
};

// The script's lines that did nothing, as "<command> <refusal code>".
struct Refusals : session::StepObserver {
    void AfterScriptLine(session::Session&, const Command& command, const Outcome& outcome) override {
        if (!outcome.accepted())
            lines.push_back(std::string(CommandName(command)) + " " + std::string(RefusalCodeName(outcome.code())));
    }
    std::vector<std::string> lines;
};

struct WholeRun {
    testing::TestPlatform env;
    // The desktop's ad provider on the run's clock; no web host, so the account is off.
    platform::DesktopAdSdk ads{env.clock};
    std::unique_ptr<session::Session> session;
    RecordAt firstSession{959};
    // The battle section's later game, before the time-sand section pastes its own in.
    RecordAt battleSection{999};
    // The time-sand section's game just before and just after its reset, confirmed at 1038.5 s,
    // and where the section ends, before the summon section pastes its own in.
    RecordAt beforeReset{1038.4};
    RecordAt afterReset{1038.6};
    RecordAt prestigeSection{1199};
    // The summon section's game, before the artifact section pastes its own in.
    RecordAt summonSection{1399};
    Refusals refusals;

    WholeRun() {
        env.platform.online.ads = &ads;
        if (testing::RegeneratingGolden()) RegenerateExportedText();
        const auto script = LoadGoldenScript();
        session = std::make_unique<session::Session>(env.platform, env.clock, kSeed,
                                                            session::Session::Options{});
        session->Run(script.lines, kRunSeconds,
                     {&firstSession, &battleSection, &beforeReset, &afterReset, &prestigeSection, &summonSection, &refusals});
    }
    Json Record() { return Json::parse(SerializeBody(session->game().gameData)); }
    // The screens with the temporary data directory written as "<data-dir>".
    Json Screens() { return testing::ScreensWithoutDataDir(session->game(), env.dir.path()); }
};

TEST(GoldenRun, TheScriptedFirstSessionEndsWithTheStoredRecordAndScreens) {
    WholeRun run;
    Game& g = run.session->game();
    CompareWithGolden("whole_run.record.json", run.Record());
    CompareWithGolden("whole_run.screen.json", run.Screens());
    // The first session did what the script says. Its last import brought back the record
    // exported at 802 s: 802 s less 0.5 s at the title and 30.4 s in the background, and at 60
    // frames a second each clock second takes 61 frames (the float accumulator sums 60 x 1/60 to
    // just under 1), so 771.1 s of play count 758 seconds. Play went on from the continue at
    // 834 s to 959 s, less 12 s behind the ad videos (2 s closed early, then two of 5 s): 113 s
    // of play, 111 more seconds.
    ASSERT_TRUE(run.firstSession.record);
    const GameData& first = *run.firstSession.record;
    EXPECT_EQ(first.PlayTime, 758 + 111);
    EXPECT_EQ(first.ADTimes, 2);
    EXPECT_EQ(first.Set2, 2);
    // The pasted text is the one the export made; the imports and the first-format load each
    // rebuilt the scene, and so did the three later games' imports.
    EXPECT_EQ(run.env.clipboard.GetText(), ReadFile(kExportedText))
        << "whole_run.export.txt is stale; regenerate the golden files";
    // The battle section's import was the fourth scene rebuild. In its game hero 9 took area 2,
    // and that party was saved as team 1 and loaded back.
    ASSERT_TRUE(run.battleSection.record);
    EXPECT_EQ(run.battleSection.reloads, 4);
    const GameData& battle = *run.battleSection.record;
    EXPECT_EQ(battle.HeroSet[2], 9);
    EXPECT_EQ(battle.Formation, 0);
    EXPECT_EQ(battle.Team[0][0], 0);
    EXPECT_EQ(battle.Team[0][2], 9);
    // The time-sand section pasted its game in (the fifth rebuild). Its reset was confirmed
    // while its beaten boss of level 25 shook: the next run began at the chosen start level 51
    // and the dead boss paid no drop (no tome stone, no next boss); the Ambition of level 25 was
    // paid and then spent on item 1 three times.
    ASSERT_TRUE(run.beforeReset.record && run.afterReset.record && run.prestigeSection.record);
    EXPECT_EQ(run.prestigeSection.reloads, 5);
    const GameData& before = *run.beforeReset.record;
    const GameData& after = *run.afterReset.record;
    const GameData& prestige = *run.prestigeSection.record;
    EXPECT_EQ(before.BossLv, 25);
    EXPECT_LE(before.BossHP, 0);
    EXPECT_EQ(after.BossLv, 51);
    EXPECT_GT(after.BossHP, 0);
    EXPECT_EQ(after.Round, before.Round + 1);
    EXPECT_EQ(after.TomeStone, before.TomeStone);
    EXPECT_GT(after.Yabou, before.Yabou);
    EXPECT_EQ(prestige.BossStartLv, 51);
    EXPECT_EQ(prestige.BossMaxLv, 80);
    EXPECT_EQ(prestige.YabouLv[1], before.YabouLv[1] + 3);
    EXPECT_LT(prestige.Yabou, after.Yabou);
    // "-5" set no price limit for heroes, "abc" kept no Exp back.
    EXPECT_EQ(prestige.HeroAutoMaxCost, -1);
    EXPECT_EQ(prestige.ExpAutoKeep, 0);
    // The summon section pasted its own game in (one more rebuild after the time-sand section's) and played it from 1204 s:
    // 195 s to 1399 s, 191 counted seconds. It bought a level of 巨鸟 and of 伊弗利特, two of
    // 锐利菜刀 by hand and one of 以太爆发 by itself, and left two actives firing by themselves.
    ASSERT_TRUE(run.summonSection.record);
    EXPECT_EQ(run.summonSection.reloads, 6);
    const GameData& summons = *run.summonSection.record;
    EXPECT_EQ(summons.PlayTime, 191);
    EXPECT_EQ(summons.SummonLv[1], 11);
    EXPECT_EQ(summons.SummonLv[4], 11);
    EXPECT_EQ(summons.BlueMagicLv[2], 2);
    EXPECT_EQ(summons.BlueMagicLv[0], 1);
    EXPECT_EQ(summons.SummonAuto[3] + summons.SummonAuto[7], 2);
    EXPECT_GT(run.summonSection.summonsRunning[3], 0);  // 钻石星辰 runs, never fired by hand
    // The artifact section's game (the seventh rebuild): three levels of 暗耀探测仪 (5 + 10 + 15
    // 哲学), one of 仿古大衣 (5 神话), the first star weapon (10000 哲学), which brought hero 17
    // with 精锐 learned, and not its second (500 Ambition, not held); 1100 哲学 exchanged for 11
    // 神话; hero 1's 升级费用 to level 3 (1 + 3 + 5 Ambition) and 高昂上限 to 1 (15 哲学).
    EXPECT_EQ(run.session->Reloads(), 7);
    EXPECT_EQ(g.gameData.ArtifactsLv[0], 3);
    EXPECT_EQ(g.gameData.ArtifactsLv[11], 1);
    EXPECT_EQ(g.gameData.UrsaMajorLv[0], 1);
    EXPECT_GT(g.gameData.HeroLv[17], 0);
    EXPECT_EQ(g.gameData.HeroSkill[1][0], 3);
    EXPECT_EQ(g.gameData.HeroSkill[1][4], 1);
    EXPECT_EQ(g.gameData.TomeStone[2], 300 - 5 + 11);
    // The screens showed every button the script pressed; the presses refused are the ones it
    // makes to see a rule refuse (and, for the battle's invalid presses, count), each logged.
    const std::vector<std::string> refused = {
        "TouchDmg OnCooldown",           "UseActiveSkill NotLearned",     "TouchDmg OnCooldown",
        "UseActiveSkill OnCooldown",     "UseSummonSkill NotAffordable",  "UseSummonSkill NotAffordable",
        "BlueMagicLvUp NotAffordable",   "ArtifactsSPLvUp NotAffordable"};
    EXPECT_EQ(run.refusals.lines, refused);
    EXPECT_EQ(std::count_if(run.env.log.lines.begin(), run.env.log.lines.end(),
                            [](const auto& line) { return line.message.starts_with("拒绝命令"); }),
              static_cast<std::ptrdiff_t>(refused.size()));
}

TEST(GoldenRun, TheSameSeedClockAndScriptGiveTheSameBytes) {
    WholeRun a, b;
    EXPECT_EQ(a.Record().dump(), b.Record().dump());
    EXPECT_EQ(a.Screens().dump(), b.Screens().dump());
}

TEST(GoldenRun, TheRecordSurvivesASaveRoundTrip) {
    WholeRun run;
    const std::string body = SerializeBody(run.session->game().gameData);
    GameData loaded;
    PopulateFromBody(body, loaded);
    NormalizeLoadedRecord(loaded, [](const std::string& line) { ADD_FAILURE() << "repair on reload: " << line; });
    EXPECT_EQ(SerializeBody(loaded), body);
    EXPECT_EQ(loaded, run.session->game().gameData);
}

// The save texts stored here were written by earlier builds (the export and the pasted games):
// each loads and saves again to the very same text, so no number's text has moved.
TEST(GoldenRun, TheStoredSaveTextsSaveAgainToTheSameText) {
    for (const char* name : {"whole_run.export.txt", "later_game.save.txt", "prestige_game.save.txt",
                             "summons_state.txt", "artifacts_state.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(kGoldenDir + name);
        std::string_view body, digest;
        ASSERT_TRUE(SplitSaveText(text, body, digest));
        GameData loaded;
        PopulateFromBody(body, loaded);
        const std::string again = MakeSaveText(SerializeBody(loaded), TOMEQUEST_SAVE_SALT);
        const size_t at = static_cast<size_t>(std::mismatch(again.begin(), again.end(), text.begin(), text.end()).first -
                                              again.begin());
        const size_t from = at < 40 ? 0 : at - 40;
        EXPECT_TRUE(again == text) << "first difference at " << at << ":\n  stored " << text.substr(from, 80)
                                   << "\n  saved  " << again.substr(from, 80);
    }
}

}  // namespace
}  // namespace tq
