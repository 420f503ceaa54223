#include "app/logic/glyph_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/generated/game_glyphs.h"

namespace tq::app {
namespace {

TEST(DecodeUtf8, DecodesEveryLengthAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
              (std::vector<char32_t>{U'A', 0xE9, 0x4E2D, 0x1F600}));
    // A lone continuation byte, a truncated sequence, an overlong '/' and a surrogate.
    EXPECT_EQ(DecodeUtf8("\x80x"), (std::vector<char32_t>{0xFFFD, U'x'}));
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(ExtractStringLiterals, TakesLiteralsAndSkipsCommentsAndCharacters) {
    const std::string source = R"SRC(
// "注释里的字" is not a text
/* "块注释" neither */
const char* a = "继续游戏";
auto b = u8"新游戏\n第二行";
char c = '"';  char d = '\'';
int big = 1'000'000; const char* e = "后面";
auto raw = R"x(原始"字符串)x";
const char* esc = "\"引号\" \u4e2d \\";
)SRC";
    const auto literals = ExtractStringLiterals(source);
    const std::vector<std::string> expected = {
        "继续游戏", "新游戏\n第二行", "后面", "原始\"字符串", "\"引号\" 中 \\"};
    EXPECT_EQ(literals, expected);
}

TEST(GlyphSet, AtlasRangesMergeRunsAndEndWithZero) {
    GlyphSet set;
    set.AddText("abcx");
    set.AddText("中中文");
    set.Add(0x1F600);  // beyond 16-bit atlas characters: left out
    EXPECT_EQ(set.AtlasRanges(), (std::vector<uint16_t>{'a', 'c', 'x', 'x', 0x4E2D, 0x4E2D,
                                                       0x6587, 0x6587, 0}));
    EXPECT_EQ(GlyphSet{}.AtlasRanges(), (std::vector<uint16_t>{0}));
}

TEST(GlyphSet, BasicsCoverDigitsLatinLettersAndTheFallbackGlyph) {
    GlyphSet set;
    set.AddBasics();
    for (char32_t c : std::u32string(U"0123456789azAZ.:%+-*/()[] "))
        EXPECT_TRUE(set.Contains(c)) << static_cast<unsigned>(c);
    EXPECT_TRUE(set.Contains(0xFFFD));
    EXPECT_FALSE(set.Contains(0x4E2D));
    // Characters that draw nothing never take an atlas slot: controls, the byte-order mark of
    // the save file, a zero-width space.
    set.AddText("\n\t\xEF\xBB\xBF\xE2\x80\x8B");
    EXPECT_FALSE(set.Contains(U'\n'));
    EXPECT_FALSE(set.Contains(0xFEFF));
    EXPECT_FALSE(set.Contains(0x200B));
}

// The build step scans the real sources: a text the game shows must be in the generated table.
TEST(GeneratedGlyphTable, HoldsTheGameTextsOfTheSources) {
    std::ifstream in(std::string(TOMEQUEST_SOURCE_DIR) + "/src/clock/game_start.cpp");
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    GlyphSet fromSource;
    for (const auto& literal : ExtractStringLiterals(ss.str())) fromSource.AddText(literal);
    ASSERT_GT(fromSource.Size(), 20u);  // the opening tutorial text lives there

    GlyphSet generated;
    for (char32_t cp : generated::kGameTextCodePoints) generated.Add(cp);
    for (char32_t cp : fromSource.Points()) {
        if (cp < 0x80) continue;
        EXPECT_TRUE(generated.Contains(cp)) << std::hex << static_cast<unsigned>(cp);
    }
    // Ascending, without repeats, and nothing ASCII.
    char32_t previous = 0x7F;
    for (char32_t cp : generated::kGameTextCodePoints) {
        EXPECT_GT(cp, previous);
        previous = cp;
    }
}

}  // namespace
}  // namespace tq::app
