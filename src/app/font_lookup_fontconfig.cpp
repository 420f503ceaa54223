// The desktop's fonts: whatever fontconfig finds for Simplified Chinese and for U+FFFD.
#include <fontconfig/fontconfig.h>

#include <initializer_list>

#include "app/font_loader.h"

namespace tq::app {
namespace {

bool Covers(FcPattern* font, std::initializer_list<FcChar32> sample) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    for (FcChar32 c : sample)
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

// A matched font must draw a sample of the text it was asked for, so a Latin font that
// fontconfig returns as its last resort is not taken for a Chinese one.
std::optional<FontFace> Match(FcConfig* config, const char* patternText,
                              std::initializer_list<FcChar32> sample) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return std::nullopt;
    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    if (Covers(font, sample) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        face = FontFace{reinterpret_cast<const char*>(file), 0, {}};
        int index = 0;
        if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face->index = index;
        FcChar8* family = nullptr;
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
            face->family = reinterpret_cast<const char*>(family);
    }
    FcPatternDestroy(font);
    return face;
}

}  // namespace

constexpr std::initializer_list<FcChar32> kChineseSample = {0x4E2D, 0x6587, 0x6E38, 0x620F};

std::optional<FontFace> FindChineseFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFace> face = Match(config, ":lang=zh-cn", kChineseSample);
    if (!face) face = Match(config, "WenQuanYi Micro Hei", kChineseSample);
    FcConfigDestroy(config);
    return face;
}

std::optional<FontFace> FindReplacementGlyphFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFace> face = Match(config, "sans-serif:charset=fffd", {0xFFFD});
    FcConfigDestroy(config);
    return face;
}

}  // namespace tq::app
