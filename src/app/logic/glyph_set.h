#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tq::app {

// Code points of a UTF-8 text. A malformed byte sequence yields U+FFFD for each bad byte, so a
// damaged user name still draws as replacement glyphs instead of cutting the text short.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// The contents of every string literal in a C++ source text, escapes resolved: ordinary, u8 and
// raw literals; comments and character literals are skipped. Used at build time to collect
// every text the game can show.
std::vector<std::string> ExtractStringLiterals(std::string_view source);

// The set of code points a font atlas is built for.
class GlyphSet {
public:
    void Add(char32_t cp) { points_.insert(cp); }
    void AddRange(char32_t first, char32_t last);
    // Every visible character of the text (controls, zero-width marks and the byte-order mark
    // take no glyph and are left out).
    void AddText(std::string_view utf8);
    // Printable ASCII (digits, Latin letters, punctuation), the replacement character and the
    // ellipsis: what every screen needs besides the game's own texts.
    void AddBasics();

    bool Contains(char32_t cp) const { return points_.count(cp) != 0; }
    size_t Size() const { return points_.size(); }
    const std::set<char32_t>& Points() const { return points_; }

    // Inclusive [first, last] pairs of consecutive code points, ending with a 0 terminator, in
    // the form the font atlas takes. Code points beyond the Basic Multilingual Plane are left
    // out: the atlas stores 16-bit characters.
    std::vector<uint16_t> AtlasRanges() const;

private:
    std::set<char32_t> points_;
};

}  // namespace tq::app
