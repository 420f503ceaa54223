/*
 * Checks how text from the account service is taken apart, using plain calls with no game or
 * network. A login body is split by characters: five for the status, one separator of any kind,
 * then the count. A spend body has to be a number as a whole. The remaining tests cover the repair
 * of broken UTF-8 and the removal of characters that could split a log line.
 */
#include "online/net_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

const std::string kOk(kLoginSuccessStatus);

struct LoginCase {
    const char* what;
    std::string body;
    LoginAnswer::Kind kind;
    // Empty both for a success that gives no count and for an unusable answer; the kind tells them
    // apart.
    std::optional<int32_t> count;
};

TEST(NetAnswers, ReadsTheStatusAndTheCountOfALoginAnswer) {
    using K = LoginAnswer::Kind;
    // With nothing after the separator the login succeeds without a count, but a second space
    // there is a count that fails to parse. Without its leading space the status reads as "登录成功 ",
    // five characters that do not match, hence a refusal.
    const LoginCase cases[] = {
        {"status, a space and 12", kOk + " 12", K::Success, 12},
        {"status and another separator", kOk + "|7", K::Success, 7},
        {"status and the separator only", kOk + " ", K::Success, std::nullopt},
        {"the five-character status alone", kOk, K::Success, std::nullopt},
        {"a count with a line break after it", kOk + " 3\r\n", K::Success, 3},
        {"a count of 0", kOk + " 0", K::Success, 0},
        {"a count with a sign", kOk + " +4", K::Success, 4},
        {"the largest count", kOk + " 2147483647", K::Success, 2147483647},
        {"a count beyond 32 bits", kOk + " 2147483648", K::Unusable, std::nullopt},
        {"a count that is no number", kOk + " 12a", K::Unusable, std::nullopt},
        {"a count of spaces", kOk + "  ", K::Unusable, std::nullopt},
        {"another status", "登录失败：用户名与设备识别号不符", K::Refused, std::nullopt},
        {"the status without its space", "登录成功 12", K::Refused, std::nullopt},
        {"five ASCII characters", "Error", K::Refused, std::nullopt},
        {"four characters", " 登录成", K::Unusable, std::nullopt},
        {"nothing", "", K::Unusable, std::nullopt},
    };
    for (const auto& c : cases) {
        const LoginAnswer a = ReadLoginAnswer(c.body);
        EXPECT_EQ(a.kind, c.kind) << c.what;
        EXPECT_EQ(a.count, c.count) << c.what;
        if (c.kind != K::Unusable) {
            EXPECT_EQ(a.status, std::string(FirstCharacters(c.body, 5))) << c.what;
        }
    }
}

TEST(NetAnswers, CountsCharactersNotBytes) {
    // " 登录成功" is 13 bytes but five characters; the count begins after character 6.
    EXPECT_EQ(FirstCharacters(kOk + " 12", 5), kOk);
    EXPECT_EQ(FromCharacter(kOk + " 12", 6), "12");
    EXPECT_EQ(FromCharacter("ab", 6), "");
    // Five characters of three bytes each make a status; four do not.
    EXPECT_EQ(ReadLoginAnswer("服务器错误").kind, LoginAnswer::Kind::Refused);
    // These are 12 bytes, so a length check on bytes would take them for a status.
    EXPECT_EQ(ReadLoginAnswer("服务器错").kind, LoginAnswer::Kind::Unusable);
}

TEST(NetAnswers, ReadsASpendAnswerAsOneWholeNumber) {
    EXPECT_EQ(ReadSpendAnswer("2"), 2);
    EXPECT_EQ(ReadSpendAnswer(" 2\n"), 2);
    EXPECT_EQ(ReadSpendAnswer("-1"), -1);
    EXPECT_EQ(ReadSpendAnswer("007"), 7);
    // Text left over after the digits spoils the whole answer, as in "2 3" and "2.0"; 99999999999
    // does not fit in 32 bits.
    for (const char* bad : {"", " ", "2 3", "2.0", "二", "0x2", "+", "99999999999", "免广告次数已用完"})
        EXPECT_EQ(ReadSpendAnswer(bad), std::nullopt) << bad;
}

TEST(NetAnswers, TextsFromOutsideBecomeValidUtf8) {
    EXPECT_EQ(ValidUtf8("登录"), "登录");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(ValidUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(ValidUtf8("\xE7\x99"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // a truncated character
    EXPECT_EQ(ValidUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // an overlong '/'
    EXPECT_EQ(ValidUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
}

TEST(NetAnswers, ALoggedCopyCannotBreakItsLine) {
    EXPECT_EQ(LogSafe("失败\n[error] 伪造的一行\r\n"), "失败[error] 伪造的一行");
    EXPECT_EQ(LogSafe("a\tb\x1b[31mc\x7f"), "ab[31mc");
    // These breaks take two or three bytes in UTF-8, all of them above 0x7F, so a filter for ASCII
    // control bytes alone would miss them.
    EXPECT_EQ(LogSafe("x\xC2\x85y\xE2\x80\xA8z\xE2\x80\xA9"), "xyz");  // NEL and the separators
    EXPECT_EQ(LogSafe(" 登录成功 12"), " 登录成功 12");
}

}  // namespace
}  // namespace tq
