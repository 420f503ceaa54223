#pragma once
// The text form of commands, one a line:
//
//     <seconds since start> <Name> <args…>     # a comment
//
// An integer argument is a decimal number, a switch is 0 or 1, a text is a JSON string literal or
// @path (the contents of a file, for a pasted save text), a clock reading is two ISO 8601 strings
// (local, then UTC with "Z"). '#' starts a comment outside strings; blank lines are skipped.
// Parsing is strict: an unknown name, a wrong argument count or type, or a time that goes
// backwards is an error naming the line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/command.h"

namespace tq {

struct ScriptLine {
    double seconds = 0;
    Command command;
    int lineNumber = 0;
};

struct ScriptError {
    int lineNumber = 0;
    std::string message;  // "line 3: unknown command Foo"
};

// Reads the file an @path argument names; nullopt when it cannot be read, with `why` set to the
// reason when one is known.
using ReadArgumentFile = std::function<std::optional<std::string>(const std::string& path, std::string& why)>;

// One command without its time ("MainMenuSelect 2"). Sets `error` (without a line number) and
// returns nullopt on failure.
std::optional<Command> ParseCommand(std::string_view text, const ReadArgumentFile& readFile,
                                    std::string& error);

// A whole script. Lines beginning with "#@" are header lines of a recording; like every comment
// they are skipped here.
std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(std::string_view text,
                                                               const ReadArgumentFile& readFile);

// Decides how a text argument is written: return "@name" after storing it in a side file, or
// nullopt to write it inline as a JSON string.
using WriteArgumentFile = std::function<std::optional<std::string>(const std::string& text)>;

// "MainMenuSelect 2", "SwitchHelpName \"基本操作\"".
std::string FormatCommand(const Command& command, const WriteArgumentFile& writeFile = {});
// The seconds as the shortest text that reads back as the same double.
std::string FormatSeconds(double seconds);

}  // namespace tq
