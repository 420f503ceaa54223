/*
 * Gathers the characters that texts need and packs them into zero-terminated pairs of first and
 * last code, the form in which ImGui takes glyph ranges. AddText decodes UTF-8 through DecodeUtf8
 * and puts the visible code points into points_, which AddRange and AddBasics fill as well.
 * AtlasRanges reads that set out as runs; its result is a snapshot, so everything must be added
 * before the call. ExtractStringLiterals stands apart: it scans C++ source and returns the
 * contents of its string literals as bytes that AddText can take.
 */
#include "app/logic/glyph_set.h"

namespace tq::app {
namespace {

// Stands in for malformed input in DecodeUtf8; AddBasics adds it so that such text still has
// something to show.
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+4E2D, for example, splits into 4, 0x38 and 0x2D and comes out as E4 B8 AD.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Returns -1 for anything that is not a hex digit, which the callers use as their stop test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the escape that starts after the backslash at s[i]; returns the index after it.
size_t ReadEscape(std::string_view s, size_t i, std::string& out) {
    // A backslash at the very end of the input adds nothing.
    if (i >= s.size()) return i;
    const char c = s[i];
    switch (c) {
        case 'n': out += '\n'; return i + 1;
        case 't': out += '\t'; return i + 1;
        case 'r': out += '\r'; return i + 1;
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
            // Takes at most three octal digits, as C++ does: \101 gives 1 * 64 + 0 * 8 + 1 = 65,
            // the letter A.
            int v = 0;
            size_t j = i;
            while (j < s.size() && j < i + 3 && s[j] >= '0' && s[j] <= '7') v = v * 8 + (s[j++] - '0');
            out += static_cast<char>(v);
            return j;
        }
        case 'x': {
            // Takes as many hex digits as follow and keeps the low byte. \xE4\xB8\xAD thus yields
            // three bytes that DecodeUtf8 later joins into one character.
            int v = 0;
            size_t j = i + 1;
            while (j < s.size() && HexValue(s[j]) >= 0) v = v * 16 + HexValue(s[j++]);
            out += static_cast<char>(v & 0xFF);
            return j;
        }
        case 'u': case 'U': {
            // Four digits after u, eight after U; reading stops early at a character that is not
            // hex.
            const size_t len = c == 'u' ? 4 : 8;
            char32_t v = 0;
            size_t j = i + 1;
            for (; j < s.size() && j < i + 1 + len && HexValue(s[j]) >= 0; ++j) v = v * 16 + HexValue(s[j]);
            AppendUtf8(out, v);
            return j;
        }
        default: out += c; return i + 1;  // \" \\ \' \? and the rest stand for themselves
    }
}

bool IsIdentChar(char c) {
    // Bytes from 0x80 up count as well, so identifiers written in UTF-8 hold together. The cast is
    // needed because char may be signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Whether s[i] follows the characters of a number literal (the token before it starts with a
// digit).
bool InsideNumber(std::string_view s, size_t i) {
    // Walks back to the start of the token, passing over earlier separators. In 0xFF'FF it reaches
    // the 0 and answers yes; in u8'a' it reaches the u and answers no.
    size_t start = i;
    while (start > 0 && (IsIdentChar(s[start - 1]) || s[start - 1] == '\'')) --start;
    return start < i && s[start] >= '0' && s[start] <= '9';
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes. C1 81 decodes to 0x41, below the
        // 0x80 of its length, and is refused as overlong.
        char32_t min = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4, cp = b0 & 0x07, min = 0x10000;
        }
        // len is still 0 for a stray continuation byte or a lead of 0xF8 and up. The length test
        // keeps the loop from reading past the end of a cut-off sequence.
        bool ok = len != 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Only one byte is given up, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Comments and character literals are stepped over so that a quote inside them opens no string.
// Adjacent literals stay separate entries, and an empty one gives an empty string.
std::vector<std::string> ExtractStringLiterals(std::string_view s) {
    std::vector<std::string> literals;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            const size_t eol = s.find('\n', i);
            i = eol == std::string_view::npos ? s.size() : eol;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
            continue;
        }
        if (c == '\'') {
            // A digit separator (0xFF'FF) or a character literal ('"', u8'a').
            if (InsideNumber(s, i) && i + 1 < s.size() && IsIdentChar(s[i + 1])) {
                ++i;
                continue;
            }
            // A backslash skips two characters, so '\'' does not end at its middle quote. A
            // newline also ends the search, so a stray quote costs at most the rest of its line.
            size_t j = i + 1;
            while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c == '"') {
            // A raw literal is written R"delim( ... )delim", possibly with an encoding prefix.
            const bool raw = i > 0 && s[i - 1] == 'R' && (i < 2 || !IsIdentChar(s[i - 2]) ||
                                                          s[i - 2] == '8' || s[i - 2] == 'u' ||
                                                          s[i - 2] == 'U' || s[i - 2] == 'L');
            if (raw) {
                const size_t open = s.find('(', i + 1);
                if (open == std::string_view::npos) break;
                // For R"ab(x)ab" the closing text is )ab". Raw contents are copied without reading
                // escapes, and without a closing text the rest of the input is taken.
                const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
                const size_t end = s.find(close, open + 1);
                const size_t stop = end == std::string_view::npos ? s.size() : end;
                literals.emplace_back(s.substr(open + 1, stop - open - 1));
                i = end == std::string_view::npos ? s.size() : end + close.size();
                continue;
            }
            std::string text;
            size_t j = i + 1;
            // ReadEscape returns the index after the escape, so \" does not end the literal. One
            // left open ends at the newline and keeps what was read.
            while (j < s.size() && s[j] != '"' && s[j] != '\n') {
                if (s[j] == '\\') {
                    j = ReadEscape(s, j + 1, text);
                } else {
                    text += s[j++];
                }
            }
            literals.push_back(std::move(text));
            i = j + 1;
            continue;
        }
        ++i;
    }
    return literals;
}

// Both ends are included, and the Invisible filter of AddText is not applied.
void GlyphSet::AddRange(char32_t first, char32_t last) {
    for (char32_t cp = first; cp <= last; ++cp) points_.insert(cp);
}

namespace {
// Characters that take no glyph: controls, zero-width and direction marks, the byte-order mark.
bool Invisible(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}
}  // namespace

void GlyphSet::AddText(std::string_view utf8) {
    for (char32_t cp : DecodeUtf8(utf8))
        if (!Invisible(cp)) points_.insert(cp);
}

void GlyphSet::AddBasics() {
    AddRange(0x20, 0x7E);
    Add(kReplacement);
    Add(0x2026);  // the ellipsis of clipped labels
}

std::vector<uint16_t> GlyphSet::AtlasRanges() const {
    std::vector<uint16_t> ranges;
    bool open = false;
    char32_t runFirst = 0;
    char32_t runLast = 0;
    for (char32_t cp : points_) {
        // Zero would end the list early, and values above 0xFFFF do not fit its 16-bit entries.
        if (cp == 0 || cp > 0xFFFF) continue;
        // Relies on points_ giving its values in ascending order. The set 41, 42, 43, 4E2D (hex)
        // becomes 41 43 4E2D 4E2D 0.
        if (open && cp == runLast + 1) {
            runLast = cp;
            continue;
        }
        if (open) {
            ranges.push_back(static_cast<uint16_t>(runFirst));
            ranges.push_back(static_cast<uint16_t>(runLast));
        }
        open = true;
        runFirst = runLast = cp;
    }
    // The loop writes a run only when the next one starts, so the last is written here. An empty
    // set yields just the closing 0.
    if (open) {
        ranges.push_back(static_cast<uint16_t>(runFirst));
        ranges.push_back(static_cast<uint16_t>(runLast));
    }
    ranges.push_back(0);
    return ranges;
}

}  // namespace tq::app
