#pragma once
// The quiz panel.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// Answer button 0..3 of the question on screen: the right answer's button, or one of the others.
struct OnCorrectAnswer {
    static constexpr std::string_view kName = "OnCorrectAnswer";
    int32_t button = 0;
    TQ_COMMAND_FIELDS(button)
};
struct OnWrongAnswer {
    static constexpr std::string_view kName = "OnWrongAnswer";
    int32_t button = 0;
    TQ_COMMAND_FIELDS(button)
};

using QuizCommands = TypeList<OnCorrectAnswer, OnWrongAnswer>;

}  // namespace tq::cmd
