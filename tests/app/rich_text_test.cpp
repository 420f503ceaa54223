/*
 * Feeds tagged strings to ParseRichText and checks the lines it returns, each a list of pieces
 * holding either text or a picture, with a colour where one is in force. StripRichText is checked
 * for the plain text that is left once tags are taken out, and ColorFromTagValue for the colour a
 * tag's value stands for. Much of the checking is about input that is malformed or only resembles
 * a tag.
 */
#include "app/logic/rich_text.h"

#include <gtest/gtest.h>

namespace tq::app {
namespace {

TEST(RichText, ColourTagsColourTheirSpanAndNest) {
    // Four tags cut the text into five pieces. Open colours behave as a stack: closing red brings
    // green back, and closing green leaves no colour.
    const auto lines = ParseRichText("a<color=green>b<color=red>c</color>d</color>e");
    ASSERT_EQ(lines.size(), 1u);
    const RichLine& l = lines[0];
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].text, "a");
    EXPECT_FALSE(l[0].color.has_value());
    EXPECT_EQ(l[1].text, "b");
    EXPECT_EQ(l[1].color, UI::Green);
    EXPECT_EQ(l[2].text, "c");
    EXPECT_EQ(l[2].color, UI::Red);
    EXPECT_EQ(l[3].text, "d");
    EXPECT_EQ(l[3].color, UI::Green);  // back to the enclosing colour
    EXPECT_EQ(l[4].text, "e");
    EXPECT_FALSE(l[4].color.has_value());
}

TEST(RichText, ColourCarriesAcrossLineBreaks) {
    // Texts such as "<color=green>...\n...</color>" colour both lines.
    const auto lines = ParseRichText("<color=green>并不是\n主要</color>强度");
    // The break falls inside the green span, so the second line starts green and loses the colour
    // in its middle.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].text, "并不是");
    EXPECT_EQ(lines[0][0].color, UI::Green);
    ASSERT_EQ(lines[1].size(), 2u);
    EXPECT_EQ(lines[1][0].text, "主要");
    EXPECT_EQ(lines[1][0].color, UI::Green);
    EXPECT_EQ(lines[1][1].text, "强度");
    EXPECT_FALSE(lines[1][1].color.has_value());
}

TEST(RichText, SpriteTagsBecomeInlinePictures) {
    const auto lines = ParseRichText("野望<sprite name=Yabou> 12<sprite index=7>x");
    ASSERT_EQ(lines.size(), 1u);
    const RichLine& l = lines[0];
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].text, "野望");
    EXPECT_TRUE(l[1].IsSprite());
    EXPECT_EQ(l[1].spriteName, "Yabou");
    // A picture is given by name or by index; the one not given stays at -1 or empty.
    EXPECT_EQ(l[1].spriteIndex, -1);
    EXPECT_EQ(l[2].text, " 12");
    EXPECT_TRUE(l[3].IsSprite());
    EXPECT_EQ(l[3].spriteIndex, 7);
    EXPECT_TRUE(l[3].spriteName.empty());
    EXPECT_EQ(l[4].text, "x");
}

TEST(RichText, TextThatOnlyLooksLikeATagStaysLiteral) {
    // A user name or a comparison in a help text must not vanish.
    struct Case {
        const char* input;
        const char* shown;
    };
    // An unknown colour or a bad index leaves the whole tag as text. In the doubled "<<" the first
    // sign is text and the second still opens a tag. A close without an open colour, or an open
    // without a close, is dropped.
    const Case cases[] = {
        {"a<b", "a<b"},
        {"<3 and >", "<3 and >"},
        {"<color=nosuchcolour>x", "<color=nosuchcolour>x"},
        {"<sprite index=-1>", "<sprite index=-1>"},
        {"<sprite index=4x>", "<sprite index=4x>"},
        {"<<color=red>r</color>", "<r"},
        {"</color>stray close", "stray close"},
        {"<color=red>unclosed", "unclosed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(StripRichText(c.input), c.shown);
    }
}

TEST(RichText, LineBreaksSplitLinesIncludingEmptyOnes) {
    // "\r\n" counts as one break, and the break at the end opens a fifth, empty line.
    const auto lines = ParseRichText("one\n\ntwo\r\nthree\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0][0].text, "one");
    EXPECT_TRUE(lines[1].empty());
    EXPECT_EQ(lines[2][0].text, "two");
    EXPECT_EQ(lines[3][0].text, "three");
    EXPECT_TRUE(lines[4].empty());
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(ColorFromTagValue("green"), UI::Green);
    EXPECT_EQ(ColorFromTagValue("#FF8000"), Rgba255(255, 128, 0));
    // Eight digits carry alpha last, here 80 hex = 128; letters may be of either case.
    EXPECT_EQ(ColorFromTagValue("#ff800080"), Rgba255(255, 128, 0, 128));
    EXPECT_FALSE(ColorFromTagValue("#FF80").has_value());
    EXPECT_FALSE(ColorFromTagValue("#GG8000").has_value());
    EXPECT_FALSE(ColorFromTagValue("").has_value());
    // Quoted values are accepted in the tag itself.
    const auto lines = ParseRichText("<color=\"red\">x</color>");
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].color, UI::Red);
}

}  // namespace
}  // namespace tq::app
