/*
 * Checks how text is cut into lines of a given pixel width and how UTF-8 is decoded, broken bytes
 * included. The wrapping cases use a made-up measure in place of a real font, so each expected
 * line can be worked out by hand. The helpers turn the spans that breakLines() returns into
 * strings, and a table of cases feeds one parameterised test. All positions are byte offsets, not
 * character counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

namespace {

using engine::text::breakLines;
using engine::text::decodeUtf8;
using engine::text::isWideCharacter;

// Every narrow character 10 pixels wide, every wide one 20.
int measure(std::string_view text) {
    int width = 0;
    // decodeUtf8() moves i past the character it reads, so the loop header has no increment. "你a"
    // measures 20 + 10 = 30.
    for (std::size_t i = 0; i < text.size();) {
        width += isWideCharacter(decodeUtf8(text, i)) ? 20 : 10;
    }
    return width;
}

std::vector<std::string> lines(const std::string& text, int maxWidth) {
    std::vector<std::string> out;
    // Each span runs from begin up to, but not including, end. Blanks dropped at a wrap and line
    // break characters lie outside the spans.
    for (const auto& span : breakLines(text, maxWidth, measure)) {
        out.push_back(text.substr(span.begin, span.end - span.begin));
    }
    return out;
}

struct BreakCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string text;
    // In pixels; with 0, lines end only at line breaks in the text.
    int maxWidth;
    std::vector<std::string> expected;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, SplitsAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(lines(c.text, c.maxWidth), c.expected);
}

// Three examples: in "abcdefghij" at 35, three letters take 30 and a fourth would make 40, so the
// cut falls after each third. "你好，世界" at 40 has room for "你好", but the comma would then start a
// line, so 好 moves down. At 5 pixels nothing fits, yet each line takes one character, or the text
// would never end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(BreakCase{"fits", "hello world", 200, {"hello world"}},
                      BreakCase{"englishWrapsAtBlank", "hello world", 60, {"hello", "world"}},
                      BreakCase{"blanksAtWrapDropped", "ab   cd", 30, {"ab", "cd"}},
                      BreakCase{"chineseWrapsBetweenCharacters", "你好世界", 40, {"你好", "世界"}},
                      BreakCase{"mixedBreaksBetweenChineseAndLatin", "数量items", 60, {"数量", "items"}},
                      // A comma must not start a line: the character before it moves down with it.
                      BreakCase{"closingPunctuationStaysBehind", "你好，世界", 40, {"你", "好，", "世界"}},
                      BreakCase{"overlongWordIsCut", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
                      BreakCase{"narrowerThanOneCharacterKeepsOne", "你好", 5, {"你", "好"}},
                      BreakCase{"lineBreaksWithoutWrapping", "one\ntwo\r\nthree", 0, {"one", "two", "three"}},
                      BreakCase{"lineBreaksAndWrapping", "aa bb\ncc", 30, {"aa", "bb", "cc"}},
                      BreakCase{"emptyLineKept", "a\n\nb", 0, {"a", "", "b"}},
                      BreakCase{"emptyText", "", 50, {""}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(Utf8, BrokenBytesCountAsOneCharacterEach) {
    // 0xE4 announces three bytes but only one more follows, so it and 0xBD count separately: four
    // bytes give four characters.
    const std::string text = "a\xff\xe4\xbd";  // a stray byte, then a sequence cut short
    std::size_t index = 0;
    std::vector<char32_t> seen;
    while (index < text.size()) {
        seen.push_back(decodeUtf8(text, index));
    }
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD, 0xFFFD}));
    // Wrapping broken text still ends.
    EXPECT_FALSE(breakLines(text, 10, measure).empty());
}

TEST(Utf8, PreviousCodePointStepsOverWholeCharacters) {
    // 你 takes three bytes, so the characters start at 0, 1 and 4 and the text ends at 5. From 0
    // there is nothing to step over, and the answer stays 0.
    const std::string text = "a你b";
    EXPECT_EQ(engine::text::previousCodePoint(text, 5), 4u);
    EXPECT_EQ(engine::text::previousCodePoint(text, 4), 1u);
    EXPECT_EQ(engine::text::previousCodePoint(text, 1), 0u);
    EXPECT_EQ(engine::text::previousCodePoint(text, 0), 0u);
}

}  // namespace
