#pragma once
// Wrapping a rich-text line the way Chinese text is set: between any two Chinese characters,
// except that no line starts with a closing mark (，。、；：？！）》」』】…% and the like) and no
// line ends with an opening one (（《「『【); Latin words stay whole and break at spaces. A
// paragraph does not end on a line of one lone character when a second one can move down to it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/logic/rich_text.h"

namespace tq::app {

// A piece that wrapping never splits: a Latin word, a space, one Chinese character or an inline
// picture, as bytes [begin, end) of one span's text (empty for a picture).
struct LinePiece {
    size_t span = 0;  // index into the line's spans
    size_t begin = 0, end = 0;
    float width = 0;  // filled in by the caller, who knows the font
    bool space = false;
};

// The pieces of one line, in order, with widths still 0.
std::vector<LinePiece> SplitLine(const RichLine& line);

// One wrapped row: pieces [begin, end), without the spaces at its ends; width is their sum.
struct WrappedRow {
    size_t begin = 0, end = 0;
    float width = 0;
};

// The rows of a line at wrapWidth. A piece wider than the whole width gets a row of its own.
std::vector<WrappedRow> WrapLine(const RichLine& line, const std::vector<LinePiece>& pieces, float wrapWidth);

// The marks a row may not start with, and those it may not end with (one character each).
bool MayStartRow(std::string_view character);
bool MayEndRow(std::string_view character);

}  // namespace tq::app
