// The rich-text view draws a text in its ink and each colour tag in the form the text's backdrop
// gives it, read from the vertices it draws.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "app/logic/tag_colours.h"
#include "app/palette.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

class RichTextInks : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 1.0f / 60;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();  // a current font, as the screens have
        list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    }
    void TearDown() override {
        list.reset();
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    ImDrawList& Fresh() {
        list->_ResetForNewFrame();
        list->PushClipRect(ImVec2(0, 0), ImVec2(540, 960));
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        return *list;
    }
    std::unique_ptr<ImDrawList> list;
};

// The colour of each glyph of a list holding only glyphs (quads of four vertices of one colour).
std::vector<ImU32> GlyphColours(const ImDrawList& draw, int from = 0) {
    std::vector<ImU32> out;
    for (int v = from; v + 3 < draw.VtxBuffer.Size; v += 4) out.push_back(draw.VtxBuffer[v].col);
    return out;
}

// "a" in the text's own ink, then one "b" in each colour the markup names and two hex colours:
// one that is green's, one that the markup does not name.
struct Sample {
    std::string text = "a";
    std::vector<Color> tags;
    Sample() {
        for (const tag_colours::Named& named : tag_colours::kNamed) {
            text += "<color=" + std::string(named.name) + ">b</color>";
            tags.push_back(named.colour);
        }
        text += "<color=#00C800>b</color><color=#123456>b</color>";
        tags.push_back(tag_colours::kGreen);
        tags.push_back(Rgba255(0x12, 0x34, 0x56));
    }
    // What each glyph should be drawn in on `ink`'s backdrop.
    std::vector<ImU32> Expected(const palette::Ink& ink) const {
        std::vector<ImU32> out = {ToU32(ink)};
        for (const Color& tag : tags) {
            const std::optional<Color> form = palette::TagInk(ink.on, tag);
            out.push_back(form ? ToU32(palette::WithAlpha(*form, ink.colour.a)) : ToU32(ink));
        }
        return out;
    }
};

TEST_F(RichTextInks, CaptionsDrawTheirTagsInTheFormsOfTheirBackdrop) {
    const Sample sample;
    for (const palette::InkSet& set : palette::kInkSets) {
        SCOPED_TRACE(std::string(set.where));
        const palette::Ink ink{set.inks[0], set.backdrop};
        ImDrawList& draw = Fresh();
        RichCaption(draw, ImVec2(10, 10), sample.text, ink, 13, false);
        EXPECT_EQ(GlyphColours(draw), sample.Expected(ink));
    }
    // The light panel draws green in its deep form, not the game's bright green.
    ImDrawList& draw = Fresh();
    RichCaption(draw, ImVec2(10, 10), "<color=green>b</color>", palette::panel::kText, 13, false);
    ASSERT_EQ(GlyphColours(draw).size(), 1u);
    EXPECT_NE(GlyphColours(draw)[0], ToU32(UI::Green));
    EXPECT_EQ(GlyphColours(draw)[0], ToU32(*palette::TagInk(palette::Backdrop::Panel, UI::Green)));
}

// A fading caption (an active skill's cut-in) fades its tags with it.
TEST_F(RichTextInks, AFadedInkFadesItsTags) {
    const Sample sample;
    const palette::Ink ink = palette::Faded(palette::panel::kText, 0.4f);
    ImDrawList& draw = Fresh();
    RichCaption(draw, ImVec2(10, 10), sample.text, ink, 13, false);
    EXPECT_EQ(GlyphColours(draw), sample.Expected(ink));
}

// A battle text: eight passes of its outline, then the text with its tags' forms on the outline,
// all at the text's alpha.
TEST_F(RichTextInks, OutlinedCaptionsDrawTheirTagsInTheOutlinesForms) {
    const Sample sample;
    const palette::Outlined ink = palette::OnOutline(palette::kCaption, 0.5f);
    ImDrawList& draw = Fresh();
    OutlinedCaption(draw, ImVec2(20, 20), sample.text, ink, 13, false);
    const std::vector<ImU32> colours = GlyphColours(draw);
    const size_t glyphs = sample.tags.size() + 1;
    ASSERT_EQ(colours.size(), 9 * glyphs);
    for (size_t k = 0; k < 8 * glyphs; ++k) EXPECT_EQ(colours[k], ToU32(ink.outline)) << k;
    const std::vector<ImU32> text(colours.begin() + 8 * static_cast<long>(glyphs), colours.end());
    EXPECT_EQ(text, sample.Expected({ink.text, palette::Backdrop::Outline}));
}

// The wrapped text of a window takes the same forms as a caption.
TEST_F(RichTextInks, WrappedTextDrawsItsTagsInTheFormsOfItsBackdrop) {
    const Sample sample;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(540, 400));
    ImGui::Begin("##sample", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const int from = draw.VtxBuffer.Size;
    RichText(sample.text, 500, palette::page::kText);
    EXPECT_EQ(GlyphColours(draw, from), sample.Expected(palette::page::kText));
    ImGui::End();
}

}  // namespace
}  // namespace tq::app
