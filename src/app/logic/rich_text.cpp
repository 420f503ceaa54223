/*
 * Parses the game's small markup into lines of coloured text and sprite spans. ParseRichText scans
 * for breaks and tags, ParseTag decides whether a "<...>" is one, and Builder collects the spans
 * under a stack of open colours. Whatever is not recognised stays in the text as written.
 * StripRichText runs the same parse, so both agree on what counts as a tag.
 */
#include "app/logic/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "app/logic/tag_colours.h"

namespace tq::app {
namespace {

// Quotes come off only as a matching pair; a lone or mixed one stays part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> ParseHexByte(std::string_view two) {
    int value = 0;
    auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return value;
}

// What one "<...>" holds, when it is a tag the game uses.
struct Tag {
    enum Kind { ColorOpen, ColorClose, Sprite } kind = ColorClose;
    Color color{};
    std::string spriteName;
    int spriteIndex = -1;
};

std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    if (body == "/color") {
        tag.kind = Tag::ColorClose;
        return tag;
    }
    if (body.starts_with("color=")) {
        auto c = ColorFromTagValue(Unquote(body.substr(6)));
        if (!c) return std::nullopt;
        tag.kind = Tag::ColorOpen;
        tag.color = *c;
        return tag;
    }
    if (body.starts_with("sprite name=")) {
        std::string_view name = Unquote(body.substr(12));
        if (name.empty()) return std::nullopt;
        tag.kind = Tag::Sprite;
        tag.spriteName = std::string(name);
        return tag;
    }
    if (body.starts_with("sprite index=")) {
        std::string_view digits = Unquote(body.substr(13));
        int index = -1;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // A negative index is refused, as -1 stands for a tag without an index.
        if (ec != std::errc() || end != digits.data() + digits.size() || index < 0)
            return std::nullopt;
        tag.kind = Tag::Sprite;
        tag.spriteIndex = index;
        return tag;
    }
    return std::nullopt;
}

// Holds the lines so far and the open colours. There is one line from the start, so lines_.back()
// is valid until Take moves the lines out. The colours are not reset by NewLine, so a colour left
// open runs on into the following lines.
class Builder {
public:
    void Text(std::string_view s) {
        if (s.empty()) return;
        RichLine& line = lines_.back();
        const std::optional<Color> color =
            colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        // Text of the same colour joins the span before it, so a tag that changes nothing does not
        // split a run. A sprite always ends the run.
        if (!line.empty() && !line.back().IsSprite() && line.back().color == color) {
            line.back().text += s;
            return;
        }
        RichSpan span;
        span.text = std::string(s);
        span.color = color;
        line.push_back(std::move(span));
    }
    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::ColorOpen: colors_.push_back(tag.color); break;
            case Tag::ColorClose:
                // A closing tag with no colour open is dropped without effect.
                if (!colors_.empty()) colors_.pop_back();
                break;
            case Tag::Sprite: {
                RichSpan span;
                span.spriteName = tag.spriteName;
                span.spriteIndex = tag.spriteIndex;
                lines_.back().push_back(std::move(span));
                break;
            }
        }
    }
    void NewLine() { lines_.emplace_back(); }
    std::vector<RichLine> Take() { return std::move(lines_); }

private:
    std::vector<RichLine> lines_{1};
    std::vector<Color> colors_;
};

}  // namespace

std::optional<Color> ColorFromTagValue(std::string_view value) {
    for (const tag_colours::Named& n : tag_colours::kNamed)
        if (n.name == value) return n.colour;
    if (value.size() == 7 || value.size() == 9) {
        if (value[0] != '#') return std::nullopt;
        std::array<int, 4> channel{0, 0, 0, 255};
        // Seven characters give three rounds, nine give four, so alpha stays 255 unless written:
        // "#FF8000" becomes 255, 128, 0, 255.
        for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
            auto b = ParseHexByte(value.substr(1 + i * 2, 2));
            if (!b) return std::nullopt;
            channel[i] = *b;
        }
        return Rgba255(channel[0], channel[1], channel[2], channel[3]);
    }
    return std::nullopt;
}

// Plain text is not copied character by character: runStart marks where the pending run begins,
// and flush hands it over at a break, a tag or the end. Empty text gives one empty line.
std::vector<RichLine> ParseRichText(std::string_view text) {
    Builder out;
    size_t runStart = 0;
    size_t i = 0;
    auto flush = [&](size_t end) { out.Text(text.substr(runStart, end - runStart)); };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            flush(i);
            // "\r\n" is one break.
            if (c == '\n' || i + 1 >= text.size() || text[i + 1] != '\n') out.NewLine();
            runStart = ++i;
            continue;
        }
        if (c == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // Another "<" before the ">" means this one is plain text: in "a < b</color>" the
            // first stays and the second closes the colour.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos ||
                                                    close < nextOpen)) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    // The pending run goes out before the tag is applied, so it keeps the colour
                    // it was written under.
                    flush(i);
                    out.Apply(*tag);
                    runStart = i = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    flush(text.size());
    return out.Take();
}

// Sprites leave nothing behind, since their spans have no text, and each kind of line break comes
// out as "\n".
std::string StripRichText(std::string_view text) {
    std::string plain;
    bool first = true;
    for (const RichLine& line : ParseRichText(text)) {
        if (!first) plain += '\n';
        first = false;
        for (const RichSpan& span : line) plain += span.text;
    }
    return plain;
}

}  // namespace tq::app
