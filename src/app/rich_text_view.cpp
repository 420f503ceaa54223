#include "app/rich_text_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/glyph_run.h"
#include "app/logic/rich_text.h"
#include "app/placeholder_art.h"

namespace tq::app {
namespace {

ImU32 ToImColour(const std::optional<Color>& c, ImU32 fallback) {
    if (!c) return fallback;
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c->r, c->g, c->b, c->a));
}

// Byte length of the UTF-8 character that starts with b.
size_t CharLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsWordByte(unsigned char b) { return b > 0x20 && b < 0x80; }

// One unbreakable piece of a line: a Latin word, a space, one Chinese character, or a picture.
struct Piece {
    const RichSpan* span;
    size_t begin = 0, end = 0;  // bytes of span->text
    float width = 0;
    bool space = false;
};

std::vector<Piece> Pieces(const RichLine& line, ImFont* font, float size) {
    std::vector<Piece> out;
    for (const RichSpan& span : line) {
        if (span.IsSprite()) {
            out.push_back({&span, 0, 0, size, false});
            continue;
        }
        const std::string& t = span.text;
        size_t i = 0;
        while (i < t.size()) {
            const auto b = static_cast<unsigned char>(t[i]);
            size_t j = i + std::min(CharLength(b), t.size() - i);
            // A Latin word stays whole; a path may break after each "/".
            if (IsWordByte(b) && b != '/')
                while (j < t.size() && IsWordByte(static_cast<unsigned char>(t[j])) &&
                       t[j - 1] != '/')
                    ++j;
            const float w = font->CalcTextSizeA(size, 1e9f, 0, t.data() + i, t.data() + j).x;
            out.push_back({&span, i, j, w, b == ' '});
            i = j;
        }
    }
    return out;
}

void DrawPiece(ImDrawList& draw, ImFont* font, float size, ImVec2 pos, const Piece& p,
               ImU32 defaultColour) {
    if (p.span->IsSprite()) {
        DrawSpriteIcon(draw, ImVec2(pos.x, pos.y + size * 0.05f), size * 0.9f, *p.span);
        return;
    }
    const std::string_view text(p.span->text);
    AddGlyphRun(draw, font, size, pos, ToImColour(p.span->color, defaultColour),
                text.substr(p.begin, p.end - p.begin));
}

}  // namespace

namespace {

// Lays the text out from origin (drawing it when draw is given) and returns its extent.
ImVec2 LayOut(std::string_view text, float wrapWidth, ImU32 defaultColour, ImDrawList* draw,
              ImVec2 origin) {
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float lineHeight = size + 4;
    float y = 0;
    float widest = 0;
    for (const RichLine& line : ParseRichText(text)) {
        float x = 0;
        for (const Piece& p : Pieces(line, font, size)) {
            if (x > 0 && x + p.width > wrapWidth) {
                widest = std::max(widest, x);
                x = 0;
                y += lineHeight;
                if (p.space) continue;  // no leading space on a wrapped row
            }
            if (draw)
                DrawPiece(*draw, font, size, ImVec2(origin.x + x, origin.y + y), p, defaultColour);
            x += p.width;
        }
        widest = std::max(widest, x);
        y += lineHeight;
    }
    return ImVec2(std::min(widest, wrapWidth), y);
}

}  // namespace

ImVec2 RichText(std::string_view text, float wrapWidth, ImU32 defaultColour) {
    const ImVec2 extent = LayOut(text, wrapWidth, defaultColour, ImGui::GetWindowDrawList(),
                                 ImGui::GetCursorScreenPos());
    ImGui::Dummy(ImVec2(std::max(extent.x, 1.0f), std::max(extent.y, 1.0f)));
    return extent;
}

ImVec2 MeasureRichText(std::string_view text, float wrapWidth) {
    return LayOut(text, wrapWidth, 0, nullptr, ImVec2(0, 0));
}

ImVec2 RichCaption(ImDrawList& draw, ImVec2 pos, std::string_view text, ImU32 defaultColour,
                   float fontSize, bool centred) {
    ImFont* font = ImGui::GetFont();
    const float top = centred ? pos.y - fontSize / 2 : pos.y;
    float y = top;
    float widest = 0;
    for (const RichLine& line : ParseRichText(text)) {
        const auto pieces = Pieces(line, font, fontSize);
        float width = 0;
        for (const Piece& p : pieces) width += p.width;
        float x = centred ? pos.x - width / 2 : pos.x;
        for (const Piece& p : pieces) {
            DrawPiece(draw, font, fontSize, ImVec2(x, y), p, defaultColour);
            x += p.width;
        }
        widest = std::max(widest, width);
        y += fontSize + 2;
    }
    return ImVec2(widest, y - top);
}

}  // namespace tq::app
