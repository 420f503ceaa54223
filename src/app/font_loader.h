#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/logic/glyph_set.h"
#include "platform/log.h"

struct ImFont;

namespace tq::app {

// A font file and the face inside it (a collection holds several; the Simplified Chinese face
// of Noto Sans CJK is not the first).
struct FontFace {
    std::string path;
    int index = 0;
    std::string family;
};

// The build's Chinese font. The desktop's is the one fontconfig picks for Simplified Chinese, or
// the smaller WenQuanYi Micro Hei when the pick cannot show Chinese (font_lookup_fontconfig.cpp);
// the browser's is the cut face shipped with the page. Nothing when no font covers Chinese.
std::optional<FontFace> FindChineseFont();
// A font with the replacement character U+FFFD, which the Chinese fonts lack: merged into the
// text font so that a character outside the glyph set (a user name's) shows as "\uFFFD".
std::optional<FontFace> FindReplacementGlyphFont();

// The fonts of every screen, rebuilt when the window's scale changes so that text is rasterised
// at the size it is shown.
class Fonts {
public:
    static constexpr float kBodySize = 18;
    static constexpr float kTitleSize = 56;
    // The battle's floating numbers and status words.
    static constexpr float kNumberSize = 26;

    explicit Fonts(platform::Log& log);

    // Builds the atlas for a display scale (window pixels per logical unit). Returns whether the
    // atlas changed, so the renderer uploads it again.
    bool Build(float scale);
    float BuiltScale() const { return builtScale_; }

    ImFont* body = nullptr;
    ImFont* title = nullptr;
    ImFont* number = nullptr;
    bool chinese = false;  // false: the built-in Latin font stands in

private:
    platform::Log& log_;
    std::optional<FontFace> face_;
    std::optional<FontFace> replacement_;
    std::vector<uint16_t> bodyRanges_;
    std::vector<uint16_t> titleRanges_;
    static constexpr uint16_t kReplacementRange[] = {0xFFFD, 0xFFFD, 0};
    float builtScale_ = 0;
};

}  // namespace tq::app
