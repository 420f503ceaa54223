// Game::Query: what Apply would answer, changing nothing. Checked along the golden run's script
// (every line queried just before it is applied, in every state the script reaches), by
// querying every command of the table in a running game, and on a few level-ups in the states
// that refuse them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "script_file.h"
#include "session/session.h"
#include "support/refusals.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::Snapshot;
using testing::TestGame;

const std::string kScript = std::string(TOMEQUEST_SOURCE_DIR) + "/tests/game/golden/whole_run.script";
constexpr uint32_t kSeed = 20261224;

// The golden run's script on a session of its own: each line is applied where Session::Run would
// apply it, with `beforeLine` called just before and `afterLine` with its outcome.
struct ScriptedRun {
    testing::TestPlatform env;
    platform::DesktopAdSdk ads{env.clock};
    std::unique_ptr<session::Session> session;
    std::vector<ScriptLine> lines;

    explicit ScriptedRun(double until) {
        env.platform.online.ads = &ads;
        std::string error;
        auto script = replay::LoadScriptFile(kScript, error);
        if (!script) throw std::runtime_error(error);
        for (const ScriptLine& line : script->lines)
            if (line.seconds <= until) lines.push_back(line);
        session = std::make_unique<session::Session>(env.platform, env.clock, kSeed, session::Session::Options{});
    }
    template <class BeforeLine, class AfterLine>
    void Play(BeforeLine beforeLine, AfterLine afterLine) {
        for (const ScriptLine& line : lines) {
            while (line.seconds > session->Seconds() + 1e-9) session->Step();
            beforeLine(line.command);
            afterLine(line.command, session->Apply(line.command));
        }
    }
    Game& game() { return session->game(); }
    // The screens, with the run's own data directory written as "<data-dir>".
    std::string Screens() {
        std::string text = DumpScreens(game()).dump();
        const std::string dir = env.dir.path();
        for (size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at))
            text.replace(at, dir.size(), "<data-dir>");
        return text;
    }
};

// Every command of the table, with its first whole-number argument (if it has one) at each of
// the values the controls use and a few that none does.
template <class... C>
std::vector<Command> EveryCommand(cmd::TypeList<C...>) {
    std::vector<Command> out;
    auto add = [&out]<class T>(T command) {
        out.push_back(command);
        if constexpr (std::tuple_size_v<decltype(command.Fields())> > 0) {
            using First = std::remove_reference_t<std::tuple_element_t<0, decltype(command.Fields())>>;
            if constexpr (std::is_same_v<First, int32_t>)
                for (int32_t v : {-1, 1, 2, 3, 4, 5, 6, 9, 14, 40, 9001}) {
                    std::get<0>(command.Fields()) = v;
                    out.push_back(command);
                }
        }
    };
    (add(C{}), ...);
    return out;
}

TEST(CommandQuery, AnswersWhatApplyThenDoesForEveryLineOfTheGoldenScript) {
    // Up to the first import; the later sections play pasted games with the same commands.
    ScriptedRun run(400);
    int refused = 0;
    Outcome asked;
    run.Play([&](const Command& command) { asked = run.game().Query(command); },
             [&](const Command& command, const Outcome& done) {
                 EXPECT_EQ(asked, done) << FormatCommand(command) << ": queried " << RefusalCodeName(asked.code())
                                        << ", applied " << RefusalCodeName(done.code());
                 refused += done.accepted() ? 0 : 1;
             });
    // The script's presses that a rule refuses are among them.
    EXPECT_GT(refused, 0);
}

TEST(CommandQuery, QueryingEveryCommandOfARunningGameChangesNothing) {
    const std::vector<Command> every = EveryCommand(cmd::AllCommands{});
    ScriptedRun queried(400), untouched(400);
    size_t moments = 0, refusals = 0, acceptances = 0;
    queried.Play([&](const Command&) {
        Game& g = queried.game();
        // Every tenth line: the record and every screen stay byte for byte what they were.
        if (++moments % 10 != 0) return;
        const std::string before = Snapshot(g);
        const size_t logged = queried.env.log.lines.size();
        for (const Command& c : every) (g.Query(c).accepted() ? acceptances : refusals) += 1;
        ASSERT_EQ(Snapshot(g), before) << "at " << queried.session->Seconds() << " s";
        EXPECT_EQ(queried.env.log.lines.size(), logged);  // a query writes no refusal line
    }, [](const Command&, const Outcome&) {});
    untouched.Play([](const Command&) {}, [](const Command&, const Outcome&) {});
    EXPECT_GT(acceptances, 0u);
    EXPECT_GT(refusals, 0u);
    // Nothing hidden moved either (the seeded draws, the counters outside the record): the run
    // that was queried goes on exactly as the one that was not.
    queried.session->Run({}, queried.session->Seconds() + 120);
    untouched.session->Run({}, untouched.session->Seconds() + 120);
    EXPECT_EQ(SerializeBody(queried.game().gameData), SerializeBody(untouched.game().gameData));
    EXPECT_EQ(queried.Screens(), untouched.Screens());
}

// A new game past its opening tutorial, on the hero page's party list.
void OnHeroList(TestGame& t) {
    ASSERT_TRUE(t.game->Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::NewGame{}));
    ASSERT_TRUE(t.game->Apply(cmd::CloseTeach{}));
    ASSERT_TRUE(t.game->heroData.HeroListOpen());
}

TEST(CommandQuery, FiveLevelUpsWithoutExpAreRefusedAsUnaffordableAndLogged) {
    TestGame t;
    OnHeroList(t);
    Game& g = *t.game;
    g.gameData.Exp = 0;
    const std::string before = Snapshot(g);
    t.env.log.lines.clear();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.Query(cmd::HeroLvUp{1}).code(), RefusalCode::NotAffordable);
        EXPECT_EQ(g.Apply(cmd::HeroLvUp{1}).code(), RefusalCode::NotAffordable);
    }
    EXPECT_EQ(Snapshot(g), before);
    ASSERT_EQ(t.env.log.lines.size(), 5u);
    for (const auto& line : t.env.log.lines) {
        EXPECT_EQ(line.level, platform::LogLevel::Warning);
        EXPECT_EQ(line.message, "拒绝命令 HeroLvUp 1：持有不足");
    }
    // With the price held the same press is taken.
    g.gameData.Exp = g.heroData.HeroLvUpCost(1);
    EXPECT_TRUE(g.Query(cmd::HeroLvUp{1}));
    EXPECT_TRUE(g.Apply(cmd::HeroLvUp{1}));
    EXPECT_EQ(g.gameData.HeroLv[1], 2);
    EXPECT_EQ(g.gameData.Exp, 0);
}

TEST(CommandQuery, AnActiveSkillPressedWhileItCannotFireIsRefusedAndStillCountsAsInvalid) {
    TestGame t;
    OnHeroList(t);
    Game& g = *t.game;
    struct Case {
        const char* what;
        int32_t level, cooldown;
        RefusalCode code;
    };
    const Case cases[] = {
        {"not learned", 0, 0, RefusalCode::NotLearned},
        {"cooling down", 1, 30, RefusalCode::OnCooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.gameData.SkillLv0[1] = c.level;
        g.gameData.ActiveSkillCD[1] = c.cooldown;
        const int32_t invalid = g.war.无效技能点击;
        const std::string before = Snapshot(g);
        EXPECT_EQ(g.Query(cmd::UseActiveSkill{1}).code(), c.code);
        EXPECT_EQ(g.war.无效技能点击, invalid);  // the query counts nothing
        EXPECT_EQ(g.Apply(cmd::UseActiveSkill{1}).code(), c.code);
        EXPECT_EQ(g.war.无效技能点击, invalid + 1);
        EXPECT_EQ(Snapshot(g), before);  // the record and the screens stay as they were
    }
    // Twenty invalid presses in all: the penalty puts the formations on full cooldown.
    g.war.无效技能点击 = 19;
    EXPECT_EQ(g.Apply(cmd::UseActiveSkill{1}).code(), RefusalCode::OnCooldown);
    EXPECT_EQ(g.war.无效技能点击, 0);
    EXPECT_EQ(g.gameData.ActiveSkillCD[2], 600);
    EXPECT_EQ(g.gameData.ActiveSkillCD[4], 900);
    // Ready: taken, and a valid press takes one invalid press back.
    g.gameData.ActiveSkillCD[1] = 0;
    g.war.无效技能点击 = 3;
    EXPECT_TRUE(g.Query(cmd::UseActiveSkill{1}));
    EXPECT_TRUE(g.Apply(cmd::UseActiveSkill{1}));
    EXPECT_EQ(g.war.无效技能点击, 2);
    EXPECT_GT(g.gameData.ActiveSkillCD[1], 0);
}

}  // namespace
}  // namespace tq
