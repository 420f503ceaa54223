#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry.h"

namespace tq::app {

// One run of a rich-text line: either plain text in one colour or an inline picture.
struct RichSpan {
    std::string text;            // empty for a picture
    std::optional<Color> color;  // unset: the surface's own text colour
    // Inline picture: "<sprite name=X>" gives spriteName, "<sprite index=N>" gives spriteIndex.
    std::string spriteName;
    int spriteIndex = -1;

    bool IsSprite() const { return !spriteName.empty() || spriteIndex >= 0; }
};

using RichLine = std::vector<RichSpan>;

// Splits a player-facing text at its line breaks and tags. Colour tags nest ("</color>" goes
// back to the enclosing colour); a tag that is not understood stays as literal text, so a
// stray "<" in a user name still shows.
std::vector<RichLine> ParseRichText(std::string_view text);

// The text without its tags (pictures dropped), for measuring and for logs.
std::string StripRichText(std::string_view text);

// The colour a "<color=...>" value names: the names the game's texts use, or #RRGGBB[AA].
std::optional<Color> ColorFromTagValue(std::string_view value);

}  // namespace tq::app
