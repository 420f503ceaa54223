#pragma once
// Reading the account service's answers, and making texts from outside fit to show and to log.
// Pure functions of their input; the fuzzer runs them on arbitrary bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

// The status that begins a successful login or login check: a space and 登录成功.
inline constexpr std::string_view kLoginSuccessStatus = " 登录成功";

// The bytes as valid UTF-8: every byte that does not begin a well-formed sequence (a stray
// continuation byte, an overlong form, a surrogate, a truncated sequence) stands for one U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// A text for one log line: without control characters (C0 and C1 controls, DEL) and the Unicode
// line and paragraph separators, so that it cannot end the line or forge another. Takes valid
// UTF-8 (ValidUtf8 first for anything from outside).
std::string LogSafe(std::string_view text);

// The first `count` characters (code points) of valid UTF-8, and what follows character `from`.
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string_view FromCharacter(std::string_view text, size_t from);

// A decimal integer as the service writes counts: surrounding spaces, tabs and line breaks
// allowed, an optional sign, digits, within 32 bits. nullopt for anything else.
std::optional<int32_t> ReadCount(std::string_view text);

// The answer to a login or a login check, from its text (valid UTF-8).
struct LoginAnswer {
    enum class Kind {
        Unusable,  // shorter than the status, or a success whose count is no number: ignored
        Success,
        Refused,  // any other status: the whole body is the service's message
    };
    Kind kind = Kind::Unusable;
    std::string status;            // the first five characters
    std::optional<int32_t> count;  // a success's count, when it came with one
};
// The status is the first five characters; a success's count is the text from character 6 on
// (one separator after the status). A success of the status alone, or of the status and the
// separator, comes without a count.
LoginAnswer ReadLoginAnswer(std::string_view text);

// The answer to spending one ad-free use: the account's new count, or nullopt when the body is
// no number.
inline std::optional<int32_t> ReadSpendAnswer(std::string_view text) { return ReadCount(text); }

}  // namespace tq
