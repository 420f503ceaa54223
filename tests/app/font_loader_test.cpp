#include "app/font_loader.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/generated/game_glyphs.h"
#include "platform/log.h"

namespace tq::app {
namespace {

// The atlas is built without a window: Dear ImGui rasterises fonts on the processor.
class FontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        if (!FindChineseFont()) GTEST_SKIP() << "no Chinese font installed (scripts/setup.sh)";
    }
    void TearDown() override { ImGui::DestroyContext(); }
    platform::MemoryLog log;
};

TEST_F(FontsTest, PicksTheSimplifiedChineseFaceOfTheCollection) {
    const auto face = FindChineseFont();
    ASSERT_TRUE(face);
    // Noto Sans CJK is a collection whose first face draws Japanese shapes; the Simplified
    // Chinese one is named "SC".
    if (face->path.find("NotoSansCJK") != std::string::npos) {
        EXPECT_NE(face->family.find("SC"), std::string::npos) << face->family;
        EXPECT_GT(face->index, 0);
    }
}

TEST_F(FontsTest, EveryGameTextGlyphIsInTheAtlasAndOthersFallBack) {
    Fonts fonts(log);
    ASSERT_TRUE(fonts.Build(1.0f));
    ASSERT_TRUE(fonts.chinese);
    const ImFont* body = fonts.body;
    for (char32_t cp : generated::kGameTextCodePoints) {
        if (cp > 0xFFFF) continue;
        EXPECT_NE(body->FindGlyphNoFallback(static_cast<ImWchar>(cp)), nullptr)
            << "U+" << std::hex << static_cast<unsigned>(cp);
    }
    for (char c : std::string("0123456789AZaz EXP/"))
        EXPECT_NE(body->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << c;
    // A character no text of the game uses (as in a user's name) draws the fallback glyph.
    constexpr ImWchar kRare = 0x9F98;  // 龘
    EXPECT_EQ(body->FindGlyphNoFallback(kRare), nullptr);
    EXPECT_EQ(body->FindGlyph(kRare), body->FallbackGlyph);
    EXPECT_TRUE(body->FallbackChar == 0xFFFD || body->FallbackChar == '?');
    // The atlas holds only what the texts need, not a whole Chinese range.
    EXPECT_LT(body->Glyphs.Size, 4000);
    // The font files are not kept once the atlas is built.
    EXPECT_EQ(ImGui::GetIO().Fonts->ConfigData.Size, 0);
}

TEST_F(FontsTest, RebuildsOnlyWhenTheScaleChanges) {
    Fonts fonts(log);
    EXPECT_TRUE(fonts.Build(1.0f));
    EXPECT_FALSE(fonts.Build(1.0f));
    // Even a slightly other scale: glyphs drawn off their rasterised size lose strokes.
    EXPECT_TRUE(fonts.Build(1.004f));
    EXPECT_TRUE(fonts.Build(2.0f));
    // Rasterised at twice the size, shown at the same logical size.
    EXPECT_FLOAT_EQ(fonts.body->FontSize, Fonts::kBodySize * 2);
    EXPECT_FLOAT_EQ(fonts.body->FontSize * fonts.body->Scale, Fonts::kBodySize);
}

}  // namespace
}  // namespace tq::app
