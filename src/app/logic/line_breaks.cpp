#include "app/logic/line_breaks.h"

#include <algorithm>
#include <array>

namespace tq::app {
namespace {

// Byte length of the UTF-8 character that starts with b.
size_t CharLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsWordByte(unsigned char b) { return b > 0x20 && b < 0x80; }

constexpr std::array<std::string_view, 18> kNoRowStart = {
    "，", "。", "、", "；", "：", "？", "！", "）", "》", "」", "』", "】", "…", "%", "”", "’", "·", "～"};
constexpr std::array<std::string_view, 7> kNoRowEnd = {"（", "《", "「", "『", "【", "“", "‘"};

std::string_view TextOf(const RichLine& line, const LinePiece& p) {
    return std::string_view(line[p.span].text).substr(p.begin, p.end - p.begin);
}

std::string_view FirstCharacter(std::string_view s) {
    return s.empty() ? s : s.substr(0, std::min(CharLength(static_cast<unsigned char>(s[0])), s.size()));
}

std::string_view LastCharacter(std::string_view s) {
    size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? s.substr(i - 1) : s;
}

class Wrapper {
public:
    Wrapper(const RichLine& line, const std::vector<LinePiece>& pieces, float wrapWidth)
        : line_(line), pieces_(pieces), wrap_(wrapWidth) {}

    std::vector<WrappedRow> Rows() {
        std::vector<WrappedRow> rows;
        size_t start = SkipSpaces(0);
        float x = 0;
        for (size_t i = start; i < pieces_.size();) {
            if (i > start && x + pieces_[i].width > wrap_) {
                const size_t at = pieces_[i].space ? i : BreakBefore(i, start);
                rows.push_back(Row(start, at));
                start = SkipSpaces(at);
                i = start;
                x = 0;
                continue;
            }
            x += pieces_[i].width;
            ++i;
        }
        // Spaces that overflowed at the end leave no empty row behind.
        if (start < pieces_.size() || rows.empty()) rows.push_back(Row(start, pieces_.size()));
        KeepLastRowCompany(rows);
        return rows;
    }

private:
    // Whether a row may end before piece b and the next start with it.
    bool MayBreakBefore(size_t b) const {
        const LinePiece& before = pieces_[b - 1];
        const LinePiece& after = pieces_[b];
        if (before.space || after.space) return true;
        return MayStartRow(FirstCharacter(TextOf(line_, after))) && MayEndRow(LastCharacter(TextOf(line_, before)));
    }

    // The break for a row that piece i overflows: before i, or before the nearest earlier piece
    // where the marks allow it. When the row offers none (a word wider than the row, followed by
    // a comma), the marks hang past its end up to the next break they allow.
    size_t BreakBefore(size_t i, size_t start) const {
        for (size_t b = i; b > start; --b)
            if (MayBreakBefore(b)) return b;
        for (size_t b = i + 1; b < pieces_.size(); ++b)
            if (MayBreakBefore(b)) return b;
        return pieces_.size();
    }

    size_t SkipSpaces(size_t i) const {
        while (i < pieces_.size() && pieces_[i].space) ++i;
        return i;
    }

    WrappedRow Row(size_t begin, size_t end) const {
        while (end > begin && pieces_[end - 1].space) --end;
        WrappedRow row{begin, end, 0};
        for (size_t k = begin; k < end; ++k) row.width += pieces_[k].width;
        return row;
    }

    // A single character, not counting the closing marks after it.
    bool IsLone(const WrappedRow& row) const {
        size_t characters = 0;
        for (size_t k = row.begin; k < row.end; ++k) {
            const LinePiece& p = pieces_[k];
            const std::string_view text = TextOf(line_, p);
            if (!text.empty() && !MayStartRow(FirstCharacter(text))) continue;
            if (text.empty() || FirstCharacter(text).size() != text.size()) return false;  // a picture or a word
            ++characters;
        }
        return characters == 1;
    }

    // When the last row holds one lone character, the character before it moves down too, if
    // the row above keeps two pieces, the marks allow the new break and the last row still fits.
    void KeepLastRowCompany(std::vector<WrappedRow>& rows) const {
        if (rows.size() < 2 || !IsLone(rows.back())) return;
        WrappedRow& above = rows[rows.size() - 2];
        const WrappedRow& last = rows.back();
        if (above.end != last.begin || above.end - above.begin < 3) return;  // a break at spaces
        const size_t b = last.begin - 1;
        if (!MayBreakBefore(b) || last.width + pieces_[b].width > wrap_) return;
        const size_t end = last.end;
        above = Row(above.begin, b);
        rows.back() = Row(b, end);
    }

    const RichLine& line_;
    const std::vector<LinePiece>& pieces_;
    float wrap_;
};

}  // namespace

bool MayStartRow(std::string_view character) {
    return std::find(kNoRowStart.begin(), kNoRowStart.end(), character) == kNoRowStart.end();
}

bool MayEndRow(std::string_view character) {
    return std::find(kNoRowEnd.begin(), kNoRowEnd.end(), character) == kNoRowEnd.end();
}

std::vector<LinePiece> SplitLine(const RichLine& line) {
    std::vector<LinePiece> out;
    for (size_t s = 0; s < line.size(); ++s) {
        const RichSpan& span = line[s];
        if (span.IsSprite()) {
            out.push_back({s, 0, 0, 0, false});
            continue;
        }
        const std::string& t = span.text;
        size_t i = 0;
        while (i < t.size()) {
            const auto b = static_cast<unsigned char>(t[i]);
            size_t j = i + std::min(CharLength(b), t.size() - i);
            // A Latin word stays whole; a path may break after each "/".
            if (IsWordByte(b) && b != '/')
                while (j < t.size() && IsWordByte(static_cast<unsigned char>(t[j])) && t[j - 1] != '/') ++j;
            out.push_back({s, i, j, 0, b == ' '});
            i = j;
        }
    }
    return out;
}

std::vector<WrappedRow> WrapLine(const RichLine& line, const std::vector<LinePiece>& pieces, float wrapWidth) {
    return Wrapper(line, pieces, wrapWidth).Rows();
}

}  // namespace tq::app
