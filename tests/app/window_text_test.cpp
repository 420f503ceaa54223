// Text in the real front end at the window scales players get, read from the draw data as the
// renderer receives it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dummy_window.h"
#include "summons/summon.h"

namespace tq::app {
namespace {

using namespace testing;

// How often each word was found drawn as one run of neighbouring glyphs.
std::map<std::u32string, int> WordsFound(const std::vector<DrawnGlyph>& glyphs,
                                         const std::vector<std::u32string>& words) {
    std::map<std::u32string, int> found;
    for (const std::u32string& word : words) {
        for (size_t start = 0; start + word.size() <= glyphs.size(); ++start) {
            size_t k = 0;
            while (k < word.size() && glyphs[start + k].glyph->Codepoint == word[k]) ++k;
            if (k < word.size()) continue;
            // A word broken over two lines says nothing about the steps of a line.
            bool oneLine = true;
            for (k = 1; k < word.size(); ++k)
                oneLine = oneLine && glyphs[start + k].Baseline() == glyphs[start + k - 1].Baseline();
            if (!oneLine) continue;
            ++found[word];
            for (k = 1; k < word.size(); ++k) {
                const DrawnGlyph& a = glyphs[start + k - 1];
                const DrawnGlyph& b = glyphs[start + k];
                EXPECT_FLOAT_EQ(b.PenX() - a.PenX(), std::round(a.glyph->AdvanceX))
                    << "inside a word, before glyph " << k << " of " << word.size();
            }
        }
    }
    return found;
}

// The hero page under the opening tutorial, and a summon's help over it: a long text with its
// own words.
class WindowText : public DummyWindow {
protected:
    void SetUp() override {
        DummyWindow::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Game& g = app->game();
        g.help.SwitchHelp(std::string(Summon::SummonName(1).name));
        ASSERT_TRUE(g.help.screen.popup.visible);
    }
};

TEST_F(WindowText, GlyphsSitOnWholePixelsAtTheirOwnSizeAndStepByTheRoundedAdvance) {
    const std::vector<std::pair<std::string, std::vector<std::u32string>>> texts = {
        {"##heroList", {U"战士", U"盗贼", U"弓箭手", U"升级"}},
        {"##teachPanel", {U"左侧为敌人", U"右侧为我方单位", U"长按可以连续点击"}},
        {"##helpPanel", {U"以太爆发", U"召唤兽的等级不会因时之沙重置"}},
    };
    for (const float scale : {0.75f, 0.8f, 1.0f, 1.25f, 2.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const ImDrawData& data = FrameAt(scale);
        const ImFont& body = *ImGui::GetIO().FontDefault;
        const float space = std::round(body.FindGlyph(' ')->AdvanceX);
        for (const auto& [owner, words] : texts) {
            SCOPED_TRACE(owner);
            const std::vector<DrawnGlyph> glyphs = GlyphsOf(data, body, owner);
            ASSERT_GT(glyphs.size(), 10u);
            int neighbours = 0;
            for (size_t i = 0; i < glyphs.size(); ++i) {
                const DrawnGlyph& g = glyphs[i];
                ASSERT_TRUE(Whole(g.min.x) && Whole(g.min.y)) << "glyph U+" << std::hex << g.glyph->Codepoint
                                                              << " at " << g.min.x << ", " << g.min.y;
                // Drawn texel for pixel: the atlas is rasterised at the size shown.
                EXPECT_FLOAT_EQ(g.max.x - g.min.x, g.glyph->X1 - g.glyph->X0);
                EXPECT_FLOAT_EQ(g.max.y - g.min.y, g.glyph->Y1 - g.glyph->Y0);
                // Two glyphs that follow each other closely on one line are neighbours of one
                // text: the rounded advance apart, and a whole space or two more across spaces.
                if (i == 0) continue;
                const DrawnGlyph& p = glyphs[i - 1];
                const float step = g.PenX() - p.PenX(), advance = std::round(p.glyph->AdvanceX);
                if (std::fabs(g.Baseline() - p.Baseline()) > 0.01f || step < advance - 2.5f ||
                    step > advance + 2 * space + 2.5f)
                    continue;
                const float spaces = (step - advance) / space;
                EXPECT_FLOAT_EQ(spaces, std::round(spaces)) << "after glyph U+" << std::hex << p.glyph->Codepoint
                                                            << ": " << step << " for an advance of " << advance;
                ++neighbours;
            }
            EXPECT_GT(neighbours, static_cast<int>(glyphs.size()) / 2);
            const auto found = WordsFound(glyphs, words);
            for (const std::u32string& word : words) EXPECT_GT(found.count(word), 0u) << "not drawn on one line: " << ToUtf8(word);
        }
    }
}

// The pictures painted for their pixel size (the heroes' and the boss's plates) are drawn texel
// for pixel on whole pixels, wherever the battle's motion puts them.
TEST_F(WindowText, BattlePlatesAreDrawnTexelForPixel) {
    app->Submit(cmd::CloseHelp{});
    app->Submit(cmd::CloseTeach{});
    for (const float scale : {0.75f, 0.8f, 1.25f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const ImDrawData& data = FrameAt(scale);
        const float battleBottom = (BattleLayout::kTop + BattleLayout::kHeight) * scale;
        int plates = 0;
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList& list = *data.CmdLists[n];
            if (std::string(list._OwnerName) != "##main") continue;
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                if (cmd.UserCallback || cmd.TextureId == ImGui::GetIO().Fonts->TexID) continue;
                if (cmd.ElemCount != 6) continue;  // one picture
                const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset];
                if (v[0].pos.y > battleBottom) continue;
                int tw = 0, th = 0;
                ASSERT_EQ(SDL_QueryTexture(static_cast<SDL_Texture*>(cmd.TextureId), nullptr, nullptr, &tw, &th), 0);
                EXPECT_TRUE(Whole(v[0].pos.x) && Whole(v[0].pos.y)) << v[0].pos.x << ", " << v[0].pos.y;
                EXPECT_FLOAT_EQ(v[2].pos.x - v[0].pos.x, static_cast<float>(tw));
                EXPECT_FLOAT_EQ(v[2].pos.y - v[0].pos.y, static_cast<float>(th));
                ++plates;
            }
        }
        EXPECT_GE(plates, 4) << "the boss and the three heroes";
    }
}

}  // namespace
}  // namespace tq::app
