// The procedural stand-ins for pictures carry no writing of the assets' own: no picture number,
// no picture name.
#include "app/placeholder_art.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <set>
#include <utility>

namespace tq::app {
namespace {

class PlaceholderArt : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().DisplaySize = ImVec2(540, 960);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        for (const ImFontGlyph& g : ImGui::GetIO().Fonts->Fonts[0]->Glyphs)
            if (g.Visible) glyphCorners.insert({g.U0, g.V0});
        list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    }
    void TearDown() override {
        list.reset();
        ImGui::DestroyContext();
    }
    // A fresh list to draw into, with the font's texture current as in any window.
    ImDrawList& Fresh() {
        list->_ResetForNewFrame();
        list->PushClipRect(ImVec2(0, 0), ImVec2(512, 512));
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        return *list;
    }
    // How many of the list's vertices are the corner of a glyph.
    int GlyphCorners() const {
        int n = 0;
        for (const ImDrawVert& v : list->VtxBuffer) n += glyphCorners.count({v.uv.x, v.uv.y}) > 0;
        return n;
    }
    std::set<std::pair<float, float>> glyphCorners;
    std::unique_ptr<ImDrawList> list;
};

TEST_F(PlaceholderArt, BossAndSummonPicturesAreShapesWithoutTheirNumber) {
    // Every picture of the boss table and the summons' (both draw from it).
    for (int index = 1; index <= 210; ++index) {
        ImGui::NewFrame();  // a font to measure with, as the screens have
        DrawBossShape(Fresh(), ImVec2(128, 128), 96, index, 1);
        EXPECT_EQ(GlyphCorners(), 0) << "picture " << index;
        EXPECT_GT(list->VtxBuffer.Size, 0) << "picture " << index;
        ImGui::EndFrame();
    }
    // The placeholder boss past the ladder's end is the one with a mark: a question mark.
    ImGui::NewFrame();
    DrawBossShape(Fresh(), ImVec2(128, 128), 96, 0, 1);
    EXPECT_GT(GlyphCorners(), 0);
    ImGui::EndFrame();
}

TEST_F(PlaceholderArt, APictureWithoutAStandInIsAPlainTile) {
    ImGui::NewFrame();
    DrawNamedPlaceholder(Fresh(), ImVec2(10, 10), ImVec2(110, 110), "SkillIcon", 0, 1);
    EXPECT_EQ(GlyphCorners(), 0);
    EXPECT_GT(list->VtxBuffer.Size, 0);
    ImGui::EndFrame();
}

}  // namespace
}  // namespace tq::app
