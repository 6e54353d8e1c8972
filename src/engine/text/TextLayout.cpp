/*
 * Splits UTF-8 text into byte ranges, one per line, without copying any text. breakLines cuts at
 * line breaks and hands each paragraph to wrapParagraph when there is a width limit. That fills a
 * line as far as the measured width allows, ends it at the last permitted break, and falls back to
 * cutting inside a word. All positions are byte offsets into the same text, and the decoding
 * helpers keep them on character boundaries in valid UTF-8.
 */
#include "engine/text/TextLayout.h"

#include <optional>

namespace engine::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Blanks are dropped at both sides of a wrap. A no-break space is not among them, so it is kept
// there.
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Punctuation that must not start a line.
bool isClosing(char32_t c) {
    switch (c) {
        case U',':
        case U'.':
        case U';':
        case U':':
        case U'!':
        case U'?':
        case U')':
        case U']':
        case U'}':
        case U'%':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x300B:
        case 0x3009:
        case 0x3011:
        case 0x201D:
        case 0x2019:
        case 0x2026:
        case 0x00B7:
        case 0xFF05:
            return true;
        default:
            return false;
    }
}

// Brackets and quotes that must not end a line.
bool isOpening(char32_t c) {
    switch (c) {
        case U'(':
        case U'[':
        case U'{':
        case 0xFF08:
        case 0x300C:
        case 0x300E:
        case 0x300A:
        case 0x3008:
        case 0x3010:
        case 0x201C:
        case 0x2018:
            return true;
        default:
            return false;
    }
}

// Whether a line may end between the code points before and after a position.
bool canBreakBetween(char32_t before, char32_t after) {
    // The order of these tests matters. Refusing a break before a blank comes first, so a run of
    // blanks offers one break, after its last blank. A blank before the position then permits the
    // break even if closing punctuation follows.
    if (isBlank(after)) {
        return false;
    }
    if (isBlank(before)) {
        return true;
    }
    if (isClosing(after) || isOpening(before)) {
        return false;
    }
    // Two narrow characters stay together, which keeps words whole; one wide neighbour is enough
    // to allow a break.
    return isWideCharacter(before) || isWideCharacter(after);
}

// Returns the first position at or after index that holds no blank, or end when blanks fill the
// rest.
std::size_t skipBlanks(std::string_view text, std::size_t index, std::size_t end) {
    while (index < end) {
        std::size_t next = index;
        if (!isBlank(decodeUtf8(text, next))) {
            break;
        }
        index = next;
    }
    return index;
}

// Walks back from end one code point at a time. A range of nothing but blanks shrinks to begin,
// giving an empty span.
std::size_t trimBlanks(std::string_view text, std::size_t begin, std::size_t end) {
    while (end > begin) {
        const std::size_t previous = previousCodePoint(text, end);
        std::size_t probe = previous;
        if (!isBlank(decodeUtf8(text, probe))) {
            break;
        }
        end = previous;
    }
    return end;
}

// Appends the lines of one paragraph, which must hold no line break. Each round either finishes
// the paragraph or moves lineStart forward by at least one character, so the loop ends.
void wrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int maxWidth,
                   const MeasureFunction& measure, std::vector<LineSpan>& lines) {
    auto width = [&](std::size_t from, std::size_t to) { return measure(text.substr(from, to - from)); };
    std::size_t lineStart = begin;
    while (true) {
        const std::size_t contentEnd = trimBlanks(text, lineStart, end);
        // Trailing blanks do not count towards the width, so they cannot force a wrap. An empty
        // paragraph arrives here with lineStart equal to end and still gives one empty line.
        if (lineStart >= end || width(lineStart, contentEnd) <= maxWidth) {
            lines.push_back({lineStart, contentEnd});
            return;
        }
        // The last break opportunity whose line still fits; widths only grow along the line.
        std::optional<LineSpan> best;
        std::size_t bestNext = 0;
        // At 10 pixels a character and a limit of 50, "one two three" offers breaks at bytes 4 and
        // 8. "one" is 30 wide and fits, "one two" is 70 and stops the search, so the line is [0,
        // 3) and the next starts at 4.
        std::size_t index = lineStart;
        char32_t before = decodeUtf8(text, index);
        while (index < end) {
            std::size_t next = index;
            const char32_t after = decodeUtf8(text, next);
            if (canBreakBetween(before, after)) {
                const std::size_t candidateEnd = trimBlanks(text, lineStart, index);
                if (width(lineStart, candidateEnd) > maxWidth) {
                    break;
                }
                best = LineSpan{lineStart, candidateEnd};
                bestNext = index;
            }
            before = after;
            index = next;
        }
        // The span is empty when the one fitting break follows leading blanks. Taking it would
        // give a blank line, so the word is cut instead.
        if (best && best->end > best->begin) {
            lines.push_back(*best);
            lineStart = skipBlanks(text, bestNext, end);
            continue;
        }
        // No opportunity fits: cut the word between characters, keeping at least one on the line.
        std::size_t cut = lineStart;
        // The first character is taken without measuring, so even one wider than the limit gets a
        // line and the loop moves on. At 10 pixels a character and a limit of 50, "abcdefgh"
        // becomes "abcde" and "fgh".
        decodeUtf8(text, cut);
        std::size_t probe = cut;
        while (probe < end) {
            std::size_t next = probe;
            decodeUtf8(text, next);
            if (width(lineStart, next) > maxWidth) {
                break;
            }
            cut = probe = next;
        }
        lines.push_back({lineStart, cut});
        lineStart = skipBlanks(text, cut, end);
        // Blanks alone were left after the cut, so no empty line is added for them.
        if (lineStart >= end) {
            return;
        }
    }
}

}  // namespace

// The index must be below the text's size, as the lead byte is read without a check. The lead
// byte's high bits give the sequence length, and its low bits start the value.
char32_t decodeUtf8(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++index;
        return REPLACEMENT;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // is not read past it.
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char continuation = byte(index + static_cast<std::size_t>(i));
        // One byte is consumed here, not the whole expected length, so a valid character right
        // after a broken lead byte is still decoded.
        if ((continuation & 0xC0) != 0x80) {
            ++index;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: for E3 81 82 the value goes from 3 to 0xC1 to
        // 0x3042.
        value = (value << 6) | (continuation & 0x3F);
    }
    index += static_cast<std::size_t>(length);
    return value;
}

std::size_t previousCodePoint(std::string_view text, std::size_t index) {
    if (index == 0) {
        return 0;
    }
    // Step back over continuation bytes (at most three), then check that the sequence really ends here.
    std::size_t start = index - 1;
    for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++i) {
        --start;
    }
    std::size_t probe = start;
    decodeUtf8(text, probe);
    // If decoding from start does not end exactly at index, the bytes are not one sequence, and
    // the last byte counts alone. This matches how decodeUtf8 steps over broken bytes.
    return probe == index ? start : index - 1;
}

bool isWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::vector<LineSpan> breakLines(std::string_view text, int maxWidth, const MeasureFunction& measure) {
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = text.size();
        }
        // The '\r' of a "\r\n" is left out of the line; one elsewhere in the text stays in it.
        std::size_t contentEnd = end;
        if (contentEnd > begin && text[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        if (maxWidth > 0) {
            wrapParagraph(text, begin, contentEnd, maxWidth, measure, lines);
        } else {
            lines.push_back({begin, contentEnd});
        }
        // Tested after the line is stored, so text ending in a line break gets a final empty line:
        // "a\n" gives [0, 1) and [2, 2).
        if (last) {
            return lines;
        }
        begin = end + 1;
    }
}

}  // namespace engine::text
