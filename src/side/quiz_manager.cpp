/*
 * Decides when a question is due, puts one on the screen and acts on the answer. The gates only
 * read the counters; LoadRandomQuestion opens the panel, and either answer closes it by clearing
 * QuizMenu, the flag that Showing reports.
 */
#include "side/quiz_manager.h"

#include <utility>

#include "combat/war.h"
#include "core/main_counters.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "prestige/restart.h"
#include "side/quiz_questions.h"
#include "side/setting.h"

namespace tq {

namespace {
constexpr int32_t kHalfHour = 1800;
constexpr int32_t kSummonGate = 0;
constexpr int32_t kResetGate = 10;
constexpr int32_t kCloseBelow = -99;
}  // namespace

bool QuizManager::SummonPressNeedsQuiz() const {
    const MainCounters& m = mainCounters;
    // Both conditions must hold: at 1799 no question is due whatever the meter, at 1800 one is due
    // with the meter at 0 but not at 1.
    return m.运行时长 >= kHalfHour && m.含人量 <= kSummonGate;
}

bool QuizManager::ResetNeedsQuiz() const {
    const MainCounters& m = mainCounters;
    return m.运行时长 >= kHalfHour && m.含人量 <= kResetGate;
}

void QuizManager::LoadRandomQuestion() {
    screen.QuizMenu = true;
    if (kQuizQuestions.empty()) return;
    engine::Random& rand = engine.Rand();
    // Range leaves out its upper bound: three questions give 0 to 2.
    currentQuestion = rand.Range(0, static_cast<int>(kQuizQuestions.size()));
    const QuestionData& q = kQuizQuestions[static_cast<size_t>(currentQuestion)];
    screen.questionText = q.question;
    std::array<std::string_view, 4> answers = {q.correctAnswer, q.wrongAnswer1, q.wrongAnswer2, q.wrongAnswer3};
    // ShuffleList: entry i swaps with one drawn from i to the end.
    for (size_t i = 0; i < answers.size(); ++i) {
        const size_t j = static_cast<size_t>(rand.Range(static_cast<int>(i), static_cast<int>(answers.size())));
        std::swap(answers[i], answers[j]);
    }
    for (size_t k = 0; k < answers.size(); ++k) {
        screen.answers[k] = answers[k];
        // Matched by text after the shuffle, so the four answers of a question must differ; a
        // wrong one equal to the right one would be marked correct too.
        screen.correct[k] = answers[k] == q.correctAnswer;
    }
    engine::Random& place = engine.PresentationRand();
    screen.offset = {static_cast<float>(place.Range(-50, 50)), static_cast<float>(place.Range(-200, 200))};
}

void QuizManager::OnCorrectAnswer() {
    platform.log.Info("答对了！");
    war.BossDrop(1);
    mainCounters.答对含人量();
    screen.QuizMenu = false;
}

void QuizManager::OnWrongAnswer() {
    platform.log.Info("答错了！");
    MainCounters& counters = mainCounters;
    counters.答错含人量();
    screen.QuizMenu = false;
    // A wrong answer at the reset screen, or a meter that has fallen far, ends the game; the last
    // auto-save stands.
    if (reStart.screen.ReStartMenu || counters.含人量 < kCloseBelow) setting.OnCloseGame();
}

}  // namespace tq
