#pragma once
// The real front end in SDL's dummy window with the software renderer, for tests that read the
// draw data as the renderer receives it, in window pixels.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/test_platform.h"

namespace tq::app::testing {

// One glyph as drawn: its rectangle in window pixels, the font's glyph it shows, its colour.
struct DrawnGlyph {
    ImVec2 min, max;
    const ImFontGlyph* glyph;
    ImU32 colour;
    float PenX() const { return min.x - glyph->X0; }
    float Baseline() const { return min.y - glyph->Y0; }
};

// The glyphs of `font` drawn by the windows whose names contain `owner`, in drawing order.
std::vector<DrawnGlyph> GlyphsOf(const ImDrawData& data, const ImFont& font, const std::string& owner);
// The characters of drawn glyphs, in order.
std::string TextOf(const std::vector<DrawnGlyph>& glyphs);
std::string ToUtf8(const std::u32string& s);
bool Whole(float v);

// A new game's main screen (the opening tutorial still open) in the dummy window.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { app.reset(); }
    // A window `scale` times the logical size, one pixel wider so that the portrait screen is
    // centred half a pixel off the window's pixels; a few frames drawn in it.
    const ImDrawData& FrameAt(float scale);

    tq::testing::TestPlatform env;
    std::unique_ptr<App> app;
};

}  // namespace tq::app::testing
