/*
 * Draws and measures text as rows of glyph runs and sprites. Text first becomes lines of spans,
 * through ParseRichText or, for PlainText, by splitting at newlines, and Pieces then cuts each
 * line and measures the cuts. From there two paths part: Wrap and LayOut break lines into rows for
 * window text, for measuring and for the list of rows, while MeasureCaption and DrawCaption keep
 * each line unwrapped at a point of a draw list. Both paths keep pointers into the parsed lines,
 * so that vector must outlive whatever was measured from it.
 */
#include "app/rich_text_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/glyph_run.h"
#include "app/logic/line_breaks.h"
#include "app/logic/rich_text.h"
#include "app/atlas_pictures.h"
#include "app/placeholder_art.h"

namespace tq::app {
namespace {

ImU32 ToImColour(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// The colours a text is drawn in: its own, and its tags' forms on its backdrop, at its alpha.
struct Inks {
    ImU32 text;
    palette::Backdrop on;
    float alpha;

    explicit Inks(const palette::Ink& ink) : text(ToImColour(ink.colour)), on(ink.on), alpha(ink.colour.a) {}
    // A span without a colour, or with one that TagInk has no form for on this backdrop, takes the
    // text's own ink. Otherwise the form's alpha is multiplied by the ink's, so tagged words fade
    // with the rest: a form at 0.8 in an ink at 0.5 is drawn at 0.4.
    ImU32 Of(const RichSpan& span) const {
        if (!span.color) return text;
        const std::optional<Color> form = palette::TagInk(on, *span.color);
        return form ? ToImColour(palette::WithAlpha(*form, form->a * alpha)) : text;
    }
};

// The pieces of a line with their widths in the current font.
std::vector<LinePiece> Pieces(const RichLine& line, ImFont* font, float size) {
    std::vector<LinePiece> pieces = SplitLine(line);
    for (LinePiece& p : pieces) {
        const RichSpan& span = line[p.span];
        if (span.IsSprite()) {
            // A picture advances by a full font size, though DrawPiece draws it at 0.9 of that and
            // 0.05 lower: at size 20 it gets 18, shifted down by 1.
            p.width = size;
            continue;
        }
        const char* t = span.text.data();
        // The huge maximum width and the wrap width of 0 keep ImGui from cutting or wrapping here,
        // since WrapLine decides the breaks. begin and end are byte offsets into the span's text.
        p.width = font->CalcTextSizeA(size, 1e9f, 0, t + p.begin, t + p.end).x;
    }
    return pieces;
}

void DrawPiece(ImDrawList& draw, ImFont* font, float size, ImVec2 pos, const RichLine& line, const LinePiece& p,
               const Inks& inks) {
    const RichSpan& span = line[p.span];
    if (span.IsSprite()) {
        DrawTextSprite(draw, ImVec2(pos.x, pos.y + size * 0.05f), size * 0.9f, span);
        return;
    }
    const std::string_view text(span.text);
    AddGlyphRun(draw, font, size, pos, inks.Of(span), text.substr(p.begin, p.end - p.begin));
}

}  // namespace

namespace {

// A line measured and wrapped.
struct LaidLine {
    // Points into the vector given to Wrap and is not owned.
    const RichLine* line;
    std::vector<LinePiece> pieces;
    std::vector<WrappedRow> rows;
};

std::vector<LaidLine> Wrap(const std::vector<RichLine>& lines, ImFont* font, float size, float wrapWidth) {
    std::vector<LaidLine> out;
    for (const RichLine& line : lines) {
        LaidLine laid{&line, Pieces(line, font, size), {}};
        // Rows are half-open index ranges into laid.pieces, so the two must stay together and in
        // the same order.
        laid.rows = WrapLine(line, laid.pieces, wrapWidth);
        out.push_back(std::move(laid));
    }
    return out;
}

// Lays the lines out from origin (drawing them when draw is given) and returns their extent.
ImVec2 LayOut(const std::vector<RichLine>& lines, float wrapWidth, const Inks* inks, ImDrawList* draw,
              ImVec2 origin) {
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float lineHeight = size + 4;
    float y = 0;
    float widest = 0;
    for (const LaidLine& laid : Wrap(lines, font, size, wrapWidth)) {
        for (const WrappedRow& row : laid.rows) {
            float x = 0;
            // Without a draw list the loop is skipped, because row.width already holds what
            // measuring needs. inks is dereferenced only in here, so it may be null exactly when
            // draw is.
            for (size_t k = row.begin; k < row.end && draw; ++k) {
                DrawPiece(*draw, font, size, ImVec2(origin.x + x, origin.y + y), *laid.line, laid.pieces[k],
                          *inks);
                x += laid.pieces[k].width;
            }
            widest = std::max(widest, row.width);
            y += lineHeight;
        }
    }
    // The width is capped at wrapWidth even if a row came out wider. The height counts the gap of
    // 4 under the last row too: three rows at size 20 give 72.
    return ImVec2(std::min(widest, wrapWidth), y);
}

// Draws the lines at the cursor and moves it below them.
ImVec2 DrawLines(const std::vector<RichLine>& lines, float wrapWidth, const palette::Ink& ink) {
    const Inks inks(ink);
    const ImVec2 extent = LayOut(lines, wrapWidth, &inks, ImGui::GetWindowDrawList(), ImGui::GetCursorScreenPos());
    // Drawing through the draw list does not move ImGui's cursor; this item reserves the space. It
    // is at least 1 by 1, while the returned extent may still be 0.
    ImGui::Dummy(ImVec2(std::max(extent.x, 1.0f), std::max(extent.y, 1.0f)));
    return extent;
}

}  // namespace

ImVec2 RichText(std::string_view text, float wrapWidth, const palette::Ink& ink) {
    return DrawLines(ParseRichText(text), wrapWidth, ink);
}

ImVec2 PlainText(std::string_view text, float wrapWidth, const palette::Ink& ink) {
    // Starting with one line means that back() is valid from the first character on. Text ending
    // in a newline yields a last line without spans.
    std::vector<RichLine> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        if (lines.back().empty()) lines.back().emplace_back();
        // Appending byte by byte keeps UTF-8 characters whole, as a newline byte never occurs
        // inside a multi-byte one.
        lines.back().back().text += c;
    }
    return DrawLines(lines, wrapWidth, ink);
}

ImVec2 MeasureRichText(std::string_view text, float wrapWidth) {
    return LayOut(ParseRichText(text), wrapWidth, nullptr, nullptr, ImVec2(0, 0));
}

std::vector<std::string> RichTextRows(std::string_view text, float wrapWidth, ImFont* font, float fontSize) {
    const std::vector<RichLine> lines = ParseRichText(text);
    std::vector<std::string> out;
    // Shares Wrap with LayOut, so the breaks match the drawn ones when font, size and width are
    // the same. The font is passed in instead of taken from ImGui's current one.
    for (const LaidLine& laid : Wrap(lines, font, fontSize, wrapWidth)) {
        for (const WrappedRow& row : laid.rows) {
            std::string plain;
            for (size_t k = row.begin; k < row.end; ++k) {
                const LinePiece& p = laid.pieces[k];
                const RichSpan& span = (*laid.line)[p.span];
                plain += span.IsSprite() ? std::string("<sprite>") : span.text.substr(p.begin, p.end - p.begin);
            }
            out.push_back(std::move(plain));
        }
    }
    return out;
}

namespace {

// A caption's lines with their pieces measured once, for drawing it several times.
struct CaptionLine {
    const RichLine* line;
    std::vector<LinePiece> pieces;
    float width = 0;
};

std::vector<CaptionLine> MeasureCaption(const std::vector<RichLine>& lines, ImFont* font, float fontSize) {
    std::vector<CaptionLine> out;
    for (const RichLine& line : lines) {
        CaptionLine c{&line, Pieces(line, font, fontSize)};
        // The full width has to be known before drawing, because a centred line's start depends on
        // it.
        for (const LinePiece& p : c.pieces) c.width += p.width;
        out.push_back(std::move(c));
    }
    return out;
}

// Draws the measured caption in `inks`; with `outline` every text piece takes that colour and
// pictures are left out (an outline's pass). Returns its size.
ImVec2 DrawCaption(ImDrawList& draw, ImFont* font, const std::vector<CaptionLine>& lines, ImVec2 pos,
                   const Inks& inks, float fontSize, bool centred, const ImU32* outline) {
    // Centring moves the block up by half of one line, whatever the number of lines. With pos.y
    // 100 and size 20 the first line starts at 90 and the second at 112.
    const float top = centred ? pos.y - fontSize / 2 : pos.y;
    float y = top;
    float widest = 0;
    for (const CaptionLine& c : lines) {
        float x = centred ? pos.x - c.width / 2 : pos.x;
        for (const LinePiece& p : c.pieces) {
            const RichSpan& span = (*c.line)[p.span];
            if (!outline)
                DrawPiece(draw, font, fontSize, ImVec2(x, y), *c.line, p, inks);
            else if (!span.IsSprite())
                AddGlyphRun(draw, font, fontSize, ImVec2(x, y), *outline,
                            std::string_view(span.text).substr(p.begin, p.end - p.begin));
            // The advance also counts pictures skipped in an outline pass; otherwise the outline
            // of text after a picture would not lie under its letters.
            x += p.width;
        }
        widest = std::max(widest, c.width);
        y += fontSize + 2;
    }
    return ImVec2(widest, y - top);
}

}  // namespace

ImVec2 RichCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, const palette::Ink& ink,
                   float fontSize, bool centred) {
    ImFont* font = ImGui::GetFont();
    const std::vector<RichLine> lines = ParseRichText(text);
    return DrawCaption(draw, font, MeasureCaption(lines, font, fontSize), pos, Inks(ink), fontSize, centred, nullptr);
}

ImVec2 OutlinedCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, const palette::Outlined& ink,
                       float fontSize, bool centred, float thickness) {
    ImFont* font = ImGui::GetFont();
    const std::vector<RichLine> lines = ParseRichText(text);
    const std::vector<CaptionLine> measured = MeasureCaption(lines, font, fontSize);
    // Tag colours are chosen for the outline as their backdrop, since that is what surrounds the
    // letters.
    const Inks inks(palette::Ink{ink.text, palette::Backdrop::Outline});
    const ImU32 outline = ToImColour(ink.outline);
    const float t = thickness;
    const ImVec2 around[] = {{-t, -t}, {0, -t}, {t, -t}, {-t, 0}, {t, 0}, {-t, t}, {0, t}, {t, t}};
    // The eight shifted passes come first because a draw list paints in order, so the caption
    // itself ends up on top. Their sizes are dropped, and the returned size leaves out the
    // thickness.
    for (const ImVec2& d : around)
        DrawCaption(draw, font, measured, ImVec2(pos.x + d.x, pos.y + d.y), inks, fontSize, centred, &outline);
    return DrawCaption(draw, font, measured, pos, inks, fontSize, centred, nullptr);
}

}  // namespace tq::app
