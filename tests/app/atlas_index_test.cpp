// The atlas index the asset step writes, and the credits panel's text from its list.
#include "app/logic/atlas_index.h"

#include <gtest/gtest.h>

#include "app/logic/credits_text.h"

namespace tq::app {
namespace {

// The three sizes of skill/5 stand out of order (64, 16, 32), so a lookup that took the first
// line, or the first one large enough, would fail the size checks below.
constexpr std::string_view kIndex =
    "# key\tatlas\tx\ty\tw\th\ttint\tscale\n"
    "skill/5\ticons-skills.png\t0\t0\t64\t64\t9a2b2b\t1\n"
    "skill/5\ticons-skills.png\t70\t0\t16\t16\t9a2b2b\t1\n"
    "skill/5\ticons-skills.png\t90\t0\t32\t32\t9a2b2b\t1\n"
    "boss/37\tflare-bosses.png\t3\t4\t80\t91\t-\t0.85\n"
    "broken/1\tflare-bosses.png\tx\t4\t80\t91\t-\t0.85\n"      // not a number
    "broken/2\tflare-bosses.png\t1\t4\t0\t91\t-\t1\n"          // no width
    "broken/3\tflare-bosses.png\t1\t4\t5\t5\tnot-hex\t1\n"     // not a colour
    "broken/4\tflare-bosses.png\t1\t4\t5\t5\t-\n";             // a column short

TEST(AtlasIndex, PicksTheSmallestSizeThatCoversTheSquare) {
    const AtlasIndex index = AtlasIndex::Parse(kIndex);
    // Four good lines name two atlases between them; a place's atlas field is a position in this
    // list.
    ASSERT_EQ(index.Atlases().size(), 2u);
    EXPECT_EQ(index.Find("skill/5", 10)->w, 16);
    EXPECT_EQ(index.Find("skill/5", 16)->w, 16);
    // One past the 16 wide picture moves on to 32, though the 64 wide line comes earlier in the
    // index; 40 passes 32 and gives 64.
    EXPECT_EQ(index.Find("skill/5", 17)->w, 32);
    EXPECT_EQ(index.Find("skill/5", 40)->w, 64);
    EXPECT_EQ(index.Find("skill/5", 500)->w, 64);  // larger than any: the largest
    const AtlasPlace& icon = *index.Find("skill/5", 40);
    EXPECT_TRUE(icon.tinted);
    EXPECT_EQ(icon.tint, 0x9a2b2bu);
    EXPECT_EQ(index.Atlases()[static_cast<size_t>(icon.atlas)], "icons-skills.png");
    const AtlasPlace& boss = *index.Find("boss/37", 130);
    // A "-" in the tint column means the picture is drawn untinted.
    EXPECT_FALSE(boss.tinted);
    EXPECT_EQ(boss.x, 3);
    EXPECT_EQ(boss.h, 91);
    EXPECT_FLOAT_EQ(boss.scale, 0.85f);
    EXPECT_EQ(index.Atlases()[static_cast<size_t>(boss.atlas)], "flare-bosses.png");
}

TEST(AtlasIndex, SkipsDamagedLinesAndKnowsNothingElse) {
    const AtlasIndex index = AtlasIndex::Parse(kIndex);
    // Size counts keys, not lines: the three skill/5 lines make one and boss/37 the other.
    EXPECT_EQ(index.Size(), 2u);
    // The last two keys are on no line at all, so a key that was never listed answers just as a
    // damaged one does: null from Find, at a size that other keys can serve.
    for (std::string_view key : {"broken/1", "broken/2", "broken/3", "broken/4", "skill/6", ""}) {
        EXPECT_FALSE(index.Has(key)) << key;
        EXPECT_EQ(index.Find(key, 32), nullptr) << key;
    }
    EXPECT_TRUE(AtlasIndex::Parse("").Empty());
}

TEST(CreditsMarkup, LabelsEverySetAndKeepsTheFontLines) {
    // The list is one tag, a tab and a value per line, with each set line starting a new group.
    // Only the second set has an icons line, and its heading is expected as 【图标】 where the first
    // has 【图片】.
    const std::string text = CreditsMarkup(
        "set\tFlare\ncredit\tFlare: Clint Bellanger and others\nlicence\tCC-BY-SA 3.0 or later\n"
        "url\thttps://creativecommons.org/licenses/by-sa/3.0/\nunknown\tnot shown\n"
        "set\tGame Icons\ncredit\tGame Icons (game-icons.net contributors)\nicons\t2: a, b\n",
        "NO ART", "FONT");
    EXPECT_NE(text.find("【图片】Flare"), std::string::npos);
    EXPECT_NE(text.find("作者: Flare: Clint Bellanger and others\n"), std::string::npos);
    EXPECT_NE(text.find("许可: CC-BY-SA 3.0 or later\n"), std::string::npos);
    EXPECT_NE(text.find("许可全文: https://creativecommons.org/licenses/by-sa/3.0/\n"), std::string::npos);
    EXPECT_NE(text.find("【图标】Game Icons"), std::string::npos);
    EXPECT_NE(text.find("所用图标 2: a, b\n"), std::string::npos);
    // A tag the panel does not know is dropped together with its value.
    EXPECT_EQ(text.find("not shown"), std::string::npos);
    // The second argument stands in for an empty list only, so it must not appear once there are
    // sets.
    EXPECT_EQ(text.find("NO ART"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "FONT");
    EXPECT_EQ(CreditsMarkup("", "NO ART", "FONT"), "NO ART\n\nFONT");
}

}  // namespace
}  // namespace tq::app
