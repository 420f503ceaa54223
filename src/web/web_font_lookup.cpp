// The browser build's fonts: the Simplified Chinese face of Noto Sans CJK cut to the glyphs the
// game's texts use, and U+FFFD from DejaVu Sans, both shipped in the page's data (tools/web/
// font_subset.py cuts them at build time). A character the player types that the cut face
// lacks (a user name in another script) shows as U+FFFD.
#include "app/font_loader.h"

namespace tq::app {

std::optional<FontFace> FindChineseFont() { return FontFace{"/fonts/tomequest-sc.otf", 0, "Noto Sans CJK SC"}; }

std::optional<FontFace> FindReplacementGlyphFont() {
    return FontFace{"/fonts/tomequest-replacement.ttf", 0, "DejaVu Sans"};
}

}  // namespace tq::app
