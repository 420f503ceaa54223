#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/quiz_gate.h"
#include "core/registry.h"

namespace tq {

// What the quiz panel shows; QuizManager writes it, the front end draws it.
struct QuizScreen {
    bool QuizMenu = false;
    std::string questionText;
    // The four answer buttons: label, and whether a click is the right answer
    // (OnCorrectAnswer) or not (OnWrongAnswer).
    std::array<std::string, 4> answers{};
    std::array<bool, 4> correct{};
    // Where the inner box stands, from its anchor (a new random offset for each question).
    Vec2 offset;
    template <class V>
    void VisitFields(V&& v) const {
        v("QuizMenu", QuizMenu); v("questionText", questionText); v("answers", answers); v("correct", correct); v("offset", offset);
    }
};

// The quiz that guards two actions against unattended play, and the presence meter's gates.
class QuizManager final : public QuizGate {
public:
    // What the quiz reaches: the counters, the engine, the log, the battle (a right answer's
    // drop), the reset's menu and the settings (a wrong answer closes the game).
    QuizManager(MainCounters& mainCounters, engine::Engine& engine, platform::Platform& platform, War& war,
                const ReStart& reStart, Setting& setting)
        : mainCounters(mainCounters),
          engine(engine),
          platform(platform),
          war(war),
          reStart(reStart),
          setting(setting) {}
    MainCounters& mainCounters;
    engine::Engine& engine;
    platform::Platform& platform;
    War& war;
    const ReStart& reStart;
    Setting& setting;

    // Shows a question from the bank, its answers shuffled onto the four buttons.
    void LoadRandomQuestion() override;
    void OnCorrectAnswer();
    void OnWrongAnswer();
    bool Showing() const override { return screen.QuizMenu; }

    // The gates: after half an hour of running, a summon press with the meter at 0 or below and
    // a reset confirmed with it at 10 or below show a question instead.
    bool SummonPressNeedsQuiz() const override;
    bool ResetNeedsQuiz() const override;

    QuizScreen screen;
    int32_t currentQuestion = -1;
};

}  // namespace tq
