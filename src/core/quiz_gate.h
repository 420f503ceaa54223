#pragma once

namespace tq {

// The quiz as the rules it guards see it: a summon active fired by hand and a confirmed
// time-sand reset ask it first, and the battle stands still while a question is shown. The quiz
// manager (side/) implements it; the battle and the reset, which stand below it, reach it
// through the registry (UI::quizGate).
class QuizGate {
public:
    // After half an hour of running, a summon press with the presence meter at 0 or below and
    // a reset confirmed with it at 10 or below show a question instead.
    virtual bool SummonPressNeedsQuiz() const = 0;
    virtual bool ResetNeedsQuiz() const = 0;
    // Shows a question from the bank, its answers shuffled onto the four buttons.
    virtual void LoadRandomQuestion() = 0;
    virtual bool Showing() const = 0;

protected:
    ~QuizGate() = default;
};

}  // namespace tq
