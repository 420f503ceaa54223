// The colours of the real front end's texts, read from the draw data as the renderer receives
// it: the help's colour tags in the forms of the surface they lie on, a greyed button in the
// palette's disabled colours at full opacity, Dear ImGui's style in the palette's colours.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/authored_texts.h"
#include "app/palette.h"
#include "app/screens.h"
#include "dummy_window.h"

namespace tq::app {
namespace {

using namespace testing;

// The colours the glyphs of `word` are drawn in, wherever the word is drawn on one line.
std::vector<ImU32> ColoursOf(const std::vector<DrawnGlyph>& glyphs, const std::u32string& word) {
    std::vector<ImU32> out;
    for (size_t start = 0; start + word.size() <= glyphs.size(); ++start) {
        size_t k = 0;
        while (k < word.size() && glyphs[start + k].glyph->Codepoint == word[k]) ++k;
        if (k < word.size()) continue;
        for (k = 0; k < word.size(); ++k) out.push_back(glyphs[start + k].colour);
    }
    return out;
}

// Every colour of `colours` is `want`, and there is at least one.
void ExpectAll(const std::vector<ImU32>& colours, ImU32 want, const std::string& what) {
    EXPECT_FALSE(colours.empty()) << what << " not drawn";
    for (const ImU32 c : colours) EXPECT_EQ(c, want) << what;
}

using WindowColours = DummyWindow;

TEST_F(WindowColours, TheHelpsGreenIsDrawnInTheFormOfItsPanelAndOfItsLevelRows) {
    Game& g = app->game();
    g.help.GetHelpList({"设置", "<color=green>升级</color>设置", "设置<color=green>升级</color>"}, 1);
    g.help.GetHelp("设置<color=green>升级</color>设置");
    const ImDrawData& data = FrameAt(1.0f);
    const ImFont& body = *ImGui::GetIO().FontDefault;

    const std::vector<DrawnGlyph> popup = GlyphsOf(data, body, "##helpPanel");
    ExpectAll(ColoursOf(popup, U"升级"), ToU32(*palette::TagInk(palette::Backdrop::Panel, UI::Green)), "green on the panel");
    ExpectAll(ColoursOf(popup, U"设置"), ToU32(palette::panel::kText), "the popup's text");

    // The level list: its title on the panel, each row in the level colour the help gives it,
    // the green in its form on the rows' dark strip.
    const std::vector<DrawnGlyph> list = GlyphsOf(data, body, "##helpListPanel");
    const std::vector<ImU32> rows = ColoursOf(list, U"设置");
    ASSERT_EQ(rows.size(), 6u) << "the title and two rows";
    const ImU32 title = ToU32(palette::panel::kText), reached = ToU32(UI::LvUnlock), unreached = ToU32(UI::LvLock);
    EXPECT_EQ(rows, (std::vector<ImU32>{title, title, reached, reached, unreached, unreached}));
    ExpectAll(ColoursOf(list, U"升级"), ToU32(*palette::TagInk(palette::Backdrop::LevelRow, UI::Green)),
              "green on the level rows");
    for (const DrawnGlyph& glyph : popup) EXPECT_NE(glyph.colour, ToU32(UI::Green)) << "the game's bright green on the panel";
}

// The save-text panel with an empty import box: its clear and import buttons are greyed out,
// their captions in the disabled grey at full opacity on the disabled face; nothing of the panel
// is drawn faded.
TEST_F(WindowColours, AGreyedOutButtonShowsTheDisabledCaptionOnTheDisabledFace) {
    app->Submit(cmd::CloseTeach{});
    app->Submit(cmd::ShowSetMenu{});
    app->Submit(cmd::ShowSaveTextMenu{});
    const ImDrawData& data = FrameAt(1.0f);
    ASSERT_TRUE(app->game().save.screen.saveTextMenuVisible);
    const std::vector<DrawnGlyph> glyphs = GlyphsOf(data, *ImGui::GetIO().FontDefault, "##SaveTextMenu");
    ExpectAll(ColoursOf(glyphs, U"清空"), ToU32(palette::kDisabledText), "the clear button's caption");
    ExpectAll(ColoursOf(glyphs, U"按旧版格式导入"), ToU32(palette::kDisabledText), "an import button's caption");
    ExpectAll(ColoursOf(glyphs, U"导出到剪贴板"), ToU32(palette::kStyleText), "the export button's caption");
    for (const DrawnGlyph& glyph : glyphs) EXPECT_EQ(glyph.colour & IM_COL32_A_MASK, IM_COL32_A_MASK) << "a faded text";

    int faces = 0;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        if (std::string(list._OwnerName).find("##SaveTextMenu") == std::string::npos) continue;
        for (const ImDrawVert& v : list.VtxBuffer) faces += v.col == Packed(palette::kDisabledFace);
    }
    EXPECT_GE(faces, 2 * 4) << "the two greyed faces";
}

// Dear ImGui draws its own texts (button captions, boxes, fields, drop-downs) in the palette's
// colours, on faces of the palette's colours.
TEST_F(WindowColours, TheStyleIsThePalettes) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::pair<ImGuiCol, Color> colours[] = {
        {ImGuiCol_Text, palette::kStyleText},          {ImGuiCol_TextDisabled, palette::kDisabledText},
        {ImGuiCol_Button, palette::kButton},           {ImGuiCol_ButtonHovered, palette::kButtonHovered},
        {ImGuiCol_ButtonActive, palette::kButtonPressed}, {ImGuiCol_FrameBg, palette::kField},
        {ImGuiCol_FrameBgHovered, palette::kFieldHovered}, {ImGuiCol_FrameBgActive, palette::kFieldActive},
        {ImGuiCol_TextSelectedBg, palette::kSelection}, {ImGuiCol_PopupBg, palette::kPopup},
        {ImGuiCol_Header, palette::kHeader},           {ImGuiCol_HeaderHovered, palette::kHeaderHovered},
        {ImGuiCol_HeaderActive, palette::kHeaderActive},
    };
    for (const auto& [col, colour] : colours) {
        const ImVec4& c = style.Colors[col];
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c), ToU32(colour)) << ImGui::GetStyleColorName(col);
    }
    EXPECT_EQ(style.DisabledAlpha, 1.0f) << "greyed controls are not faded";
}

}  // namespace
}  // namespace tq::app
