// The quiz and the presence meter's gates: when a question takes the place of a reset or a
// summon press, what the answers do, and the battle standing still meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "side/quiz_questions.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// Starts from a second run at boss level 100 with skill 33 learned, so a reset can be confirmed
// and the gates alone decide whether it happens.
class QuizTest : public ::testing::Test {
protected:
    QuizTest() : g(*t.game), d(g.gameData), main(g.main), quiz(g.quiz) {
        g.main.NewGame();
        g.help.CloseTeach();
        d.Round = 2;
        d.BossLv = 100;
        d.BossMaxLv = 100;
        d.SkillLv0[33] = 1;
    }
    // Raising the title screen's flag holds the clock, so running frames does not change the play
    // time a test has set.
    void Frames(int n) {
        g.main.screen.开始界面Visible = true;
        for (int i = 0; i < n; ++i) g.Frame(1.0 / 60);
        g.main.screen.开始界面Visible = false;
    }
    // Confirms a reset; true when it happened (a new run at level 1).
    bool ConfirmReset() {
        // The level starts at 100, so finding it at 1 can only mean the reset ran; when a question
        // steps in, it stays at 100. Three frames are enough for the reset to end.
        g.reStart.ShowReStartMenu();
        g.reStart.DoReStart();
        Frames(3);
        return d.BossLv == 1;
    }
    // A summon press that is not a quiz is an invalid one here (no active has a price).
    bool SummonPressAsksQuiz() {
        // An ordinary press raises the invalid-press counter. The question must be showing and the
        // counter unchanged, which proves that it replaced the press and did not just appear
        // beside it.
        const int32_t invalid = g.war.无效技能点击;
        g.war.UseSummonSkill(0);
        return quiz.Showing() && g.war.无效技能点击 == invalid;
    }
    // Index of the first button marked right, or the number of buttons if none is.
    size_t RightButton() const {
        return static_cast<size_t>(std::find(quiz.screen.correct.begin(), quiz.screen.correct.end(), true) -
                                   quiz.screen.correct.begin());
    }
    // Declared first because members are built in this order and the references below are bound to
    // the game it holds.
    TestGame t;
    Game& g;
    GameData& d;
    Main& main;
    QuizManager& quiz;
};

// The play time and meter before a press, and whether the reset and the summon press should each
// bring up a question.
struct GateCase {
    int32_t seconds;
    int32_t meter;
    bool resetQuiz;
    bool summonQuiz;
};

class QuizGate : public QuizTest, public ::testing::WithParamInterface<GateCase> {};

// Both gates are tried in one game, the summon press first. The question is then put away by its
// flag and not by an answer, since an answer would change the meter and the play time.
TEST_P(QuizGate, AsksOnlyAfterHalfAnHourWithALowMeter) {
    const GateCase& c = GetParam();
    main.运行时长 = c.seconds;
    main.含人量 = c.meter;
    EXPECT_EQ(SummonPressAsksQuiz(), c.summonQuiz);
    quiz.screen.QuizMenu = false;
    // Set again so that the reset gate starts from the row's own meter, whatever the summon press
    // did to it.
    main.含人量 = c.meter;
    EXPECT_EQ(ConfirmReset(), !c.resetQuiz);
    EXPECT_EQ(quiz.Showing(), c.resetQuiz);
    if (c.resetQuiz) {
        // The question takes the place of the reset, so the round does not advance.
        EXPECT_EQ(d.Round, 2);
    }
}

// Neighbouring values pin each limit. Time: 1799 seconds asks nothing even at -40, while 1800 is
// enough. Reset gate: 11 passes and 10 asks. Summon gate: 1 passes and 0 asks, so it is the
// stricter condition of the two.
INSTANTIATE_TEST_SUITE_P(Table, QuizGate,
                         ::testing::Values(GateCase{1799, -40, false, false}, GateCase{1800, 50, false, false},
                                           GateCase{1800, 11, false, false}, GateCase{1800, 10, true, false},
                                           GateCase{1800, 1, true, false}, GateCase{1800, 0, true, true},
                                           GateCase{5000, -60, true, true}));

TEST_F(QuizTest, AQuestionShowsItsFourAnswersShuffledWithOneRight) {
    std::set<std::string> seen;
    for (int k = 0; k < 30; ++k) {
        quiz.LoadRandomQuestion();
        ASSERT_TRUE(quiz.Showing());
        // Finds the table entry by its text, since the screen does not say which question was
        // drawn.
        const QuestionData* q = nullptr;
        for (const QuestionData& b : kQuizQuestions)
            if (b.question == quiz.screen.questionText) q = &b;
        ASSERT_NE(q, nullptr) << quiz.screen.questionText;
        // A multiset ignores the shuffled order but still notices an answer that is missing or
        // shown twice.
        std::multiset<std::string> shown(quiz.screen.answers.begin(), quiz.screen.answers.end());
        EXPECT_EQ(shown, (std::multiset<std::string>{std::string(q->correctAnswer), std::string(q->wrongAnswer1),
                                                     std::string(q->wrongAnswer2), std::string(q->wrongAnswer3)}));
        EXPECT_EQ(std::count(quiz.screen.correct.begin(), quiz.screen.correct.end(), true), 1);
        EXPECT_EQ(quiz.screen.answers[RightButton()], q->correctAnswer);
        EXPECT_GE(quiz.screen.offset.x, -50);
        EXPECT_LT(quiz.screen.offset.x, 50);
        EXPECT_GE(quiz.screen.offset.y, -200);
        EXPECT_LT(quiz.screen.offset.y, 200);
        // The question with its first answer stands for one draw, so both a new question and a new
        // order count as different.
        seen.insert(quiz.screen.questionText + "|" + quiz.screen.answers[0]);
    }
    // A loose bound for 30 draws: it shows that something varies and says nothing about how
    // evenly.
    EXPECT_GT(seen.size(), 3u);  // questions and orders vary
    EXPECT_EQ(kQuizQuestions[0].correctAnswer, "神典远征");
}

// With the meter at 10 the reset gate asks. The answer goes through Apply, so the button check is
// covered too. Answering does not resume the reset: the screen stays open and the player has to
// confirm once more.
TEST_F(QuizTest, ARightAnswerRestoresTheMeterStartsTheHalfHourAgainAndPays) {
    main.运行时长 = 4000;
    main.含人量 = 10;
    ASSERT_FALSE(ConfirmReset());
    ASSERT_TRUE(g.Apply(cmd::OnCorrectAnswer{static_cast<int32_t>(RightButton())}));
    EXPECT_FALSE(quiz.Showing());
    EXPECT_EQ(main.含人量, 100);
    EXPECT_EQ(main.运行时长, 0);
    EXPECT_EQ(d.TreasureHave[0], 0);  // a kind-1 drop pays tome stones, never a box
    int64_t stones = 0;
    for (size_t k = 1; k <= 7; ++k) stones += d.TomeStone[k];
    EXPECT_GT(stones, 0);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Info, "答对了！"));
    // The player confirms again, and the reset runs.
    EXPECT_TRUE(g.reStart.screen.ReStartMenu);
    ASSERT_TRUE(g.Apply(cmd::DoReStart{}));
    Frames(3);
    EXPECT_EQ(d.BossLv, 1);
    EXPECT_EQ(main.含人量, 100);  // under half an hour again: the reset leaves it
}

TEST_F(QuizTest, AWrongAnswerAtTheResetScreenClosesTheGame) {
    main.运行时长 = 1800;
    main.含人量 = 10;
    ASSERT_FALSE(ConfirmReset());
    // Picks some wrong button: 0, or 1 when 0 is the right one.
    const int32_t wrong = RightButton() == 0 ? 1 : 0;
    ASSERT_TRUE(g.Apply(cmd::OnWrongAnswer{wrong}));
    // The answer costs 50, from 10 to -40. That is far above the limit in the next test, yet the
    // game closes, because the reset screen is open.
    EXPECT_EQ(main.含人量, -40);
    EXPECT_TRUE(g.QuitRequested());
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Info, "答错了！"));
}

// Away from the reset screen a wrong answer only lowers the meter by 50. The first leaves -50 and
// the game goes on; the second reaches -100 and closes it.
TEST_F(QuizTest, WrongAnswersAtTheSummonGateCloseTheGameBelowMinus99) {
    main.运行时长 = 1800;
    main.含人量 = 0;
    ASSERT_TRUE(SummonPressAsksQuiz());
    quiz.OnWrongAnswer();
    EXPECT_EQ(main.含人量, -50);
    EXPECT_FALSE(g.QuitRequested());
    // The next press asks again: a wrong answer does not restart the half hour, and -50 is still
    // within the summon gate.
    ASSERT_TRUE(SummonPressAsksQuiz());
    quiz.OnWrongAnswer();
    EXPECT_EQ(main.含人量, -100);
    EXPECT_TRUE(g.QuitRequested());
}

// OneTurn is called directly, so the turn counter shows that the turn itself refuses to run while
// the question is up. One turn after it is hidden proves that nothing else was holding the battle.
TEST_F(QuizTest, TheBattleStandsStillWhileAQuestionIsShown) {
    quiz.LoadRandomQuestion();
    const int32_t turns = g.war.AllTurn;
    for (int k = 0; k < 5; ++k) g.war.OneTurn();
    EXPECT_EQ(g.war.AllTurn, turns);
    quiz.screen.QuizMenu = false;
    g.war.OneTurn();
    EXPECT_EQ(g.war.AllTurn, turns + 1);
}

// A command carries both a verdict and a button, and the two must agree. A mismatch, or index 4
// past the four buttons, is refused and leaves the question up, so a false command can neither pay
// nor punish.
TEST_F(QuizTest, AnswerCommandsNeedTheirOwnButtonAndThePanelStaysOnTheBackKey) {
    EXPECT_FALSE(g.Apply(cmd::OnCorrectAnswer{0}));  // no question shown
    quiz.LoadRandomQuestion();
    EXPECT_EQ(g.TopSurface(), InputSurface::Quiz);
    EXPECT_FALSE(g.BackCommand());
    const int32_t right = static_cast<int32_t>(RightButton());
    const int32_t wrong = right == 0 ? 1 : 0;
    EXPECT_FALSE(g.Apply(cmd::OnCorrectAnswer{wrong}));
    EXPECT_FALSE(g.Apply(cmd::OnWrongAnswer{right}));
    EXPECT_FALSE(g.Apply(cmd::OnWrongAnswer{4}));
    EXPECT_TRUE(quiz.Showing());
    EXPECT_TRUE(g.Apply(cmd::OnCorrectAnswer{right}));
}

}  // namespace
}  // namespace tq
