/*
 * Runs the real app on SDL's dummy video driver and reads back what it drew, so tests can check
 * text and positions without a screen. SetUp opens the app and starts a new game, and FrameAt
 * sizes the window and draws. GlyphsOf then recovers glyphs from the vertices, and TextOf spells
 * them out as UTF-8.
 */
#include "dummy_window.h"

#include <SDL.h>
#include <imgui_internal.h>  // ImTextCharToUtf8

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "app/font_loader.h"
#include "app/logic/layout.h"

namespace tq::app::testing {

std::vector<DrawnGlyph> GlyphsOf(const ImDrawData& data, const ImFont& font, const std::string& owner) {
    // A glyph is recognised by its exact top left texture corner. The results point into
    // font.Glyphs, so they last only as long as the font's glyphs stay in place.
    std::map<std::pair<float, float>, const ImFontGlyph*> byCorner;
    for (const ImFontGlyph& g : font.Glyphs) byCorner[{g.U0, g.V0}] = &g;
    std::vector<DrawnGlyph> out;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        if (std::string(list._OwnerName).find(owner) == std::string::npos) continue;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // Fonts may share one atlas texture, so this only drops pictures; the corner lookup
            // tells the fonts apart.
            if (cmd.UserCallback || cmd.TextureId != font.ContainerAtlas->TexID) continue;
            const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
            const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
            for (unsigned int i = 0; i + 6 <= cmd.ElemCount; i += 3) {
                const ImDrawVert* v = vtx + idx[i];
                // A quad is six indices, 0 1 2 0 2 3 from its first vertex. Anything else advances
                // by one triangle, so a quad after a lone triangle is still found.
                if (idx[i + 1] != idx[i] + 1 || idx[i + 2] != idx[i] + 2 || idx[i + 3] != idx[i]) continue;
                const auto g = byCorner.find({v[0].uv.x, v[0].uv.y});
                if (g == byCorner.end() || v[2].uv.x != g->second->U1 || v[2].uv.y != g->second->V1) continue;
                out.push_back({v[0].pos, v[2].pos, g->second, v[0].col});
                i += 3;
            }
        }
    }
    return out;
}

std::string TextOf(const std::vector<DrawnGlyph>& glyphs) {
    std::u32string text;
    for (const DrawnGlyph& g : glyphs) text += static_cast<char32_t>(g.glyph->Codepoint);
    return ToUtf8(text);
}

std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (const char32_t c : s) {
        char buffer[5] = {};
        ImTextCharToUtf8(buffer, static_cast<unsigned int>(c));
        out += buffer;
    }
    return out;
}

bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

void DummyWindow::SetUp() {
    // Skipping leaves only this SetUp, with app still null, so a derived SetUp must check
    // IsSkipped before using it.
    if (!FindChineseFont()) GTEST_SKIP() << "no Chinese font installed (scripts/setup.sh)";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // The fixed seed makes runs repeatable.
    app = std::make_unique<App>(env.files, env.log, env.clock, 1);
    ASSERT_TRUE(app->Open()) << "no window with SDL's dummy video driver";
    app->Submit(cmd::CloseAllowMenu{});
    app->Submit(cmd::NewGame{});
}

const ImDrawData& DummyWindow::FrameAt(float scale) {
    // The spare pixel keeps rounding from leaving the width short of the scaled size.
    const int w = static_cast<int>(std::lround(Layout::kLogicalWidth * scale)) + 1;
    const int h = static_cast<int>(std::lround(Layout::kLogicalHeight * scale));
    SDL_SetWindowSize(app->Window(), w, h);
    for (int i = 0; i < 3; ++i) app->Frame(1.0 / 60);
    return *ImGui::GetDrawData();
}

}  // namespace tq::app::testing
