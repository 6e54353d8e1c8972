#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::text {

// The code point that starts at text[index], advancing index past it. A byte that does not start a
// valid UTF-8 sequence counts as one code point of its own (U+FFFD), so broken text never stalls a loop.
char32_t decodeUtf8(std::string_view text, std::size_t& index);
// Start of the code point that ends at index (index itself when it is 0).
std::size_t previousCodePoint(std::string_view text, std::size_t index);
// Ideographs, kana, hangul and full-width forms: text that may break between any two characters.
bool isWideCharacter(char32_t c);

// One line of laid-out text: the bytes [begin, end) of the source, without its line break and without
// the blanks at a wrap.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    constexpr bool operator==(const LineSpan&) const = default;
};

// Width in pixels of a piece of text.
using MeasureFunction = std::function<int(std::string_view)>;

// Splits text into lines at its line breaks ("\n" or "\r\n") and, when maxWidth is above 0, wraps every
// line that is wider: after blanks, and between wide characters (not before closing punctuation or after
// opening brackets). A word wider than maxWidth is cut between characters; every line holds at least one
// character. Empty text gives one empty line.
std::vector<LineSpan> breakLines(std::string_view text, int maxWidth, const MeasureFunction& measure);

}  // namespace engine::text
