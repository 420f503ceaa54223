#include "game/rules/quiz_rules.h"

namespace tq::rules {

namespace {

// Button `button` is on the panel and bound to the right answer (`right`) or to a wrong one.
Refusal NeedAnswer(const Game& g, int32_t button, bool right) {
    if (auto r = Need(g, InputSurface::Quiz); !r.empty()) return r;
    if (button < 0 || button > 3) return kOutOfRange;
    if (g.quiz.screen.correct[static_cast<size_t>(button)] != right)
        return {kOutOfRange, right ? "该按钮不是正确答案" : "该按钮是正确答案"};
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::OnCorrectAnswer& c) {
    if (auto r = NeedAnswer(g, c.button, true); !r.empty()) return r;
    if (live) live->quiz.OnCorrectAnswer();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::OnWrongAnswer& c) {
    if (auto r = NeedAnswer(g, c.button, false); !r.empty()) return r;
    if (live) live->quiz.OnWrongAnswer();
    return {};
}

}  // namespace tq::rules
