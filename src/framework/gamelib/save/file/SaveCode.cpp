/*
 * Packs a save's record into one line of text a player can copy, and unpacks it again. encode()
 * compresses the record, writes it as base64 and puts the game's name, version, time and length
 * before it and a CRC-32 after it. decode() drops white space and checks from the outside in, so
 * that each refusal can name its reason: first the form, game and version, then the fields, length
 * and checksum, and last the payload itself. Both ends must agree on the field order and on which
 * characters the checksum covers.
 */
#include "gamelib/save/file/SaveCode.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <vector>

namespace SaveCode {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Occurs in none of the fields, nor in the base64 alphabet, so a code can be split at it without
// escaping.
constexpr char SEPARATOR = ':';
constexpr std::size_t CHECKSUM_DIGITS = 8;
// The most a code's payload may take: a record of the most a save may hold compresses far below it.
constexpr std::size_t MAX_CODE_CHARACTERS = 512u * 1024u * 1024u;

// Unlike std::isspace, this does not depend on the locale and accepts a negative char.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lets a code through that was wrapped over several lines or indented on its way.
std::string withoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) kept += c;
    return kept;
}

uint32_t crc32Of(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: long texts go in parts.
    constexpr std::size_t PART = 1u << 30;
    // Each call carries on from the last result, so 2.5 GiB taken as 1, 1 and 0.5 gives the same
    // checksum as one pass.
    for (std::size_t at = 0; at < text.size(); at += PART) {
        const std::size_t n = std::min(PART, text.size() - at);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + at), static_cast<uInt>(n));
    }
    return static_cast<uint32_t>(crc);
}

// Fills from the last digit back, keeping leading zeros: 0x1a2b becomes "00001a2b". decode()
// compares this as text, so the width and the lower case matter.
std::string hex8(uint32_t value) {
    static const char* const HEX = "0123456789abcdef";
    std::string text(CHECKSUM_DIGITS, '0');
    for (int i = 7; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = HEX[value & 0xF];
        value >>= 4;
    }
    return text;
}

template <class T>
std::optional<T> number(std::string_view digits) {
    // 19 digits is the length of the largest int64_t. Signs are refused by the loop below, and a
    // value too large for T, such as 3000000000 for a 32-bit int, by from_chars.
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    for (char c : digits)
        if (!isDigit(c)) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string compress(std::string_view text) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("zlib: no compressor");
    std::string out;
    std::array<char, 65536> buffer{};
    // deflate() reads its input without changing it, which makes the const_cast acceptable. It
    // also moves next_in along, so the loop sets just avail_in for each part.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    std::size_t left = text.size();
    int status = Z_OK;
    do {
        const std::size_t now = std::min<std::size_t>(left, 1u << 30);
        stream.avail_in = static_cast<uInt>(now);
        left -= now;
        // Z_FINISH goes with the last part alone. An empty text passes through here once too and
        // still yields a complete stream.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&stream, flush);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (left > 0);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("zlib: the record could not be compressed");
    return out;
}

std::string decompress(std::string_view bytes, std::size_t maxBytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::runtime_error("zlib: no decompressor");
    std::string out;
    std::array<char, 65536> buffer{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    // decode() refuses codes above MAX_CODE_CHARACTERS, so the length fits zlib's uInt.
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after each buffer, so a short code that expands enormously is stopped at most 64
        // KiB past the limit.
        if (out.size() > maxBytes) {
            inflateEnd(&stream);
            throw Refused(SaveImportProblem::TooLarge, "the code's record is larger than the " +
                                                           std::to_string(maxBytes) +
                                                           " bytes a save may hold");
        }
        // Input used up with room left in the buffer: the stream was cut, and another call could
        // add nothing.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    // Bytes left behind the end of the stream count as damage too, not just a stream without an
    // end.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) throw Refused(SaveImportProblem::Damaged, "the code's payload is not a compressed record");
    return out;
}

[[noreturn]] void refuse(SaveImportProblem problem, const std::string& message) {
    throw Refused(problem, message);
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes make four characters of six bits: "Man" is 0x4D616E, giving 19, 22, 5 and 46,
    // "TWFu". The casts to uint8_t stop a negative char from spreading its sign over the other
    // bits.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) |
                           (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
        text += ALPHABET[(n >> 18) & 63];
        text += ALPHABET[(n >> 12) & 63];
        text += ALPHABET[(n >> 6) & 63];
        text += ALPHABET[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==",
    // "Ma" becomes "TWE=".
    if (rest > 0) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        text += ALPHABET[(n >> 18) & 63];
        text += ALPHABET[(n >> 12) & 63];
        text += rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("base64: the length is not a multiple of four");
    std::array<int, 256> value{};
    value.fill(-1);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        value[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int>(i);
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding is accepted in the last two places of the last group; elsewhere '=' has no
            // value in the table and is refused below.
            if (c == '=' && last && k >= 2) {
                ++pad;
                // The shift keeps the earlier characters in their places, so the bytes are taken
                // from the same bits with or without padding.
                n <<= 6;
                continue;
            }
            const int v = value[static_cast<uint8_t>(c)];
            // The test of `pad` refuses a character after padding, as in "TQ=u".
            if (v < 0 || pad > 0) throw std::invalid_argument("base64: a character that does not belong");
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        bytes += static_cast<char>((n >> 16) & 0xFF);
        // "TQ==" has a pad of 2 and yields one byte, "TWE=" a pad of 1 and yields two.
        if (pad < 2) bytes += static_cast<char>((n >> 8) & 0xFF);
        if (pad < 1) bytes += static_cast<char>(n & 0xFF);
    }
    return bytes;
}

std::string encode(std::string_view game, std::string_view recordText,
                   std::optional<int64_t> savedAtUnixSeconds) {
    if (game.empty()) throw std::invalid_argument("SaveCode: no game name");
    // Keeps '-' and ':' out of the name, since decode() takes the first '-' as its end.
    for (char c : game) {
        if (!isNameCharacter(c)) throw std::invalid_argument("SaveCode: a game name of A-Z and 0-9 only");
    }
    const std::string payload = toBase64(compress(recordText));
    std::string code(game);
    code += '-' + std::to_string(VERSION) + SEPARATOR;
    // A missing or negative time is written as "-", because number() reads digits alone.
    code += savedAtUnixSeconds && *savedAtUnixSeconds >= 0 ? std::to_string(*savedAtUnixSeconds) : "-";
    code += SEPARATOR + std::to_string(payload.size()) + SEPARATOR + payload + SEPARATOR;
    // The checksum covers everything before the last separator, from the game's name to the
    // payload's end; decode() cuts at the same place.
    code += hex8(crc32Of(code.substr(0, code.size() - 1)));
    return code;
}

// Judges the front alone: a name starting with a letter, '-', at least one digit and a separator.
// "GAME-1:" passes, "12-3:" does not. Whether the rest can be read is left to decode().
bool looksLikeCode(std::string_view text) {
    const std::string code = withoutSpaces(text);
    std::size_t i = 0;
    while (i < code.size() && isNameCharacter(code[i])) ++i;
    if (i == 0 || i >= code.size() || code[i] != '-' || !(code[0] >= 'A' && code[0] <= 'Z')) return false;
    const std::size_t digits = ++i;
    while (i < code.size() && isDigit(code[i])) ++i;
    return i > digits && i < code.size() && code[i] == SEPARATOR;
}

Decoded decode(std::string_view game, std::string_view text, std::size_t maxRecordBytes) {
    const std::string code = withoutSpaces(text);
    if (code.empty()) refuse(SaveImportProblem::Empty, "the code is empty");
    if (code.size() > MAX_CODE_CHARACTERS) refuse(SaveImportProblem::TooLarge, "the code is far too long");
    const std::string ours = std::string(game) + "-";
    if (!looksLikeCode(code)) {
        // The beginning of this game's code, cut before its first field.
        const bool beginsLikeOurs =
            code.size() < ours.size()
                ? ours.compare(0, code.size(), code) == 0
                : code.compare(0, ours.size(), ours) == 0 &&
                      code.find_first_not_of("0123456789", ours.size()) == std::string::npos;
        // For a game named GAME, "GA" and "GAME-1" count as cut short, while "GAME-1x" is no save
        // code.
        if (beginsLikeOurs)
            refuse(SaveImportProblem::Truncated, "the code ends after its first few characters");
        refuse(SaveImportProblem::NotASave, "this is not a save code");
    }
    const std::size_t dash = code.find('-');
    const std::string name = code.substr(0, dash);
    if (name != game) refuse(SaveImportProblem::OtherGame, "a save code of another game (" + name + ")");
    // looksLikeCode() has made sure that both the dash and this separator are there.
    const std::size_t versionEnd = code.find(SEPARATOR, dash);
    const std::optional<int> version =
        number<int>(std::string_view(code).substr(dash + 1, versionEnd - dash - 1));
    if (!version || *version < 1) refuse(SaveImportProblem::Altered, "the code's version is not a version");
    // Refused before the fields are split, so nothing is assumed about how a later version lays
    // them out.
    if (*version > VERSION) {
        refuse(SaveImportProblem::NewerVersion, "a code of version " + std::to_string(*version) +
                                                    "; this game reads up to version " +
                                                    std::to_string(VERSION));
    }

    // The fields are views into `code`, which must stay unchanged while they are used. A separator
    // at the very end adds an empty last field.
    std::vector<std::string_view> fields;
    const std::string_view rest = std::string_view(code).substr(versionEnd + 1);
    for (std::size_t at = 0;;) {
        const std::size_t next = rest.find(SEPARATOR, at);
        fields.push_back(
            rest.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    if (fields.size() > 4) refuse(SaveImportProblem::Altered, "the code has more parts than a code has");
    const std::optional<std::size_t> length =
        fields.size() >= 2 ? number<std::size_t>(fields[1]) : std::nullopt;
    // Judged once a third field has begun: before that the length may itself be cut off, which is
    // reported as cut short below.
    if (fields.size() >= 3 && !length)
        refuse(SaveImportProblem::Altered, "the code's length is not a number");
    if (fields.size() < 4) {
        refuse(SaveImportProblem::Truncated,
               length && fields.size() == 3 && fields[2].size() < *length
                   ? "the code is cut short: " + std::to_string(fields[2].size()) + " of its " +
                         std::to_string(*length) + " characters are there"
                   : "the code is cut short");
    }
    const std::string_view savedAt = fields[0];
    const std::string_view payload = fields[2];
    // Empty when the code ends right after its last separator, which counts as cut short. One that
    // is too long or holds other characters goes on to the comparison and is reported as altered.
    const std::string_view checksum = fields[3];
    // A code cut short loses its end first: with the checksum there, what is missing went from inside.
    if (checksum.size() < CHECKSUM_DIGITS &&
        checksum.find_first_not_of("0123456789abcdef") == std::string::npos)
        refuse(SaveImportProblem::Truncated, "the code is cut short in its checksum");
    // Four fields got past the checks above, so `length` holds a value here.
    if (payload.size() != *length) {
        refuse(SaveImportProblem::Altered, "the code was changed: it holds " +
                                               std::to_string(payload.size()) + " characters where it had " +
                                               std::to_string(*length));
    }
    const std::size_t checked = code.size() - checksum.size() - 1;
    if (checksum != hex8(crc32Of(std::string_view(code).substr(0, checked))))
        refuse(SaveImportProblem::Altered, "the code was changed: its checksum does not match");

    // The checksum has matched by now, so a bad time or payload is reported as Damaged rather than
    // Altered.
    Decoded decoded;
    if (savedAt != "-") {
        const std::optional<int64_t> seconds = number<int64_t>(savedAt);
        if (!seconds) refuse(SaveImportProblem::Damaged, "the code's time is not a time");
        decoded.savedAtUnixSeconds = seconds;
    }
    std::string compressed;
    try {
        compressed = fromBase64(payload);
    } catch (const std::invalid_argument& e) {
        // Turned into a Refused, so the caller gets a SaveImportProblem as for the other refusals.
        refuse(SaveImportProblem::Damaged, std::string("the code's payload: ") + e.what());
    }
    decoded.recordText = decompress(compressed, maxRecordBytes);
    return decoded;
}

}  // namespace SaveCode
