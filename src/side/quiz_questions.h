#pragma once
// Authored content: the quiz's question bank. Question 1 asks for this game's own title; its
// three other titles are made up for the quiz.
#include <array>
#include <string_view>

namespace tq {

struct QuestionData {
    std::string_view question;
    std::string_view correctAnswer;
    std::string_view wrongAnswer1;
    std::string_view wrongAnswer2;
    std::string_view wrongAnswer3;
};

inline constexpr std::array<QuestionData, 3> kQuizQuestions = {{
    {"这个游戏叫什么名字？", "神典远征", "神殿远航", "圣典征途", "远古神典"},
    {"本游戏APP图标是什么职业？", "白魔法师", "黑魔法师", "盗贼", "骑士"},
    {"时之沙重置可以获得什么资源？", "野望", "哲学", "奥利哈康", "原子"},
}};

}  // namespace tq
