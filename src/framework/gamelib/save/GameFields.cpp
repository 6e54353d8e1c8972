/*
 * Stores a game's extra save fields as pairs of a name and raw JSON text. Setters encode a value
 * and pass it through set, which guards the names; getters look the name up and decode it, giving
 * nothing when the member is missing or of another kind. Members read from a record stay as raw
 * text, so even those no getter understands can be written back unchanged.
 */
#include "gamelib/save/GameFields.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace {

// The gameplay part's own members, which a field may not shadow.
const char* const RESERVED[] = {"stageId", "ownResoueces", "unlockedResourceTypes", "constructionSaveDataMap",
                                "unlockedAchievementIds"};

// The pointer leads into the list itself and holds only until the list changes.
const std::string* find(const UnknownMembers& members, const std::string& name) {
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Codes take one to four bytes: a lead byte with the high bits, then six bits in each following
// byte. 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<uint32_t> hex4(const std::string& text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
    // Parsing stops quietly at the first character that isn't a hex digit, so the end is checked
    // too: "00g1" is refused instead of read as 0.
    if (error != std::errc() || end != text.data() + at + 4) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> GameFields::integer(const std::string& name) const {
    const std::string* json = find(members, name);
    if (json == nullptr) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(json->data(), json->data() + json->size(), value);
    // The whole member must be one integer in the 64-bit range; "1.5", "1e3", a quoted number or
    // an overflow gives nothing.
    if (error != std::errc() || end != json->data() + json->size()) return std::nullopt;
    return value;
}

std::optional<std::string> GameFields::text(const std::string& name) const {
    const std::string* json = find(members, name);
    return json == nullptr ? std::nullopt : unquoted(*json);
}

void GameFields::setInteger(const std::string& name, int64_t value) {
    set(name, std::to_string(value));
}

void GameFields::setText(const std::string& name, const std::string& value) {
    set(name, quoted(value));
}

// Both checks come before any change, so a refused name leaves the fields as they were. An
// existing field keeps its place and only its value changes, which keeps the written order stable.
void GameFields::set(const std::string& name, std::string json) {
    if (name.empty()) throw std::invalid_argument("GameFields: a field needs a name");
    for (const char* reserved : RESERVED) {
        if (name == reserved) {
            throw std::invalid_argument("GameFields: \"" + name + "\" is a member of the save's own");
        }
    }
    for (auto& [key, value] : members) {
        if (key == name) {
            value = std::move(json);
            return;
        }
    }
    members.emplace_back(name, std::move(json));
}

// Members of the record that have no field of the same name here are left alone.
void GameFields::writeInto(UnknownMembers& unknown) const {
    for (const auto& [name, json] : members) {
        bool replaced = false;
        for (auto& [key, value] : unknown) {
            if (key == name) {
                value = json;
                replaced = true;
                break;
            }
        }
        if (!replaced) unknown.emplace_back(name, json);
    }
}

std::string GameFields::quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the unsigned value lets UTF-8 text through untouched.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::optional<std::string> GameFields::unquoted(const std::string& literal) {
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        const char c = literal[i];
        if (c != '\\') {
            if (c == '"') return std::nullopt;
            out += c;
            continue;
        }
        // Refuses a backslash right before the closing quote, since that quote would then be the
        // escaped character and the literal would have no end.
        if (++i + 1 > literal.size() - 1) return std::nullopt;
        switch (literal[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<uint32_t> code = hex4(literal, i + 1);
                if (!code) return std::nullopt;
                // Leaves i on the last hex digit; the loop's own step moves past it.
                i += 4;
                // A pair of surrogates is one character beyond the first plane.
                if (*code >= 0xD800 && *code < 0xDC00 && i + 6 < literal.size() && literal[i + 1] == '\\' &&
                    literal[i + 2] == 'u') {
                    // From the last digit, the next escape's backslash and "u" are skipped to
                    // reach its digits.
                    const std::optional<uint32_t> low = hex4(literal, i + 3);
                    if (low && *low >= 0xDC00 && *low < 0xE000) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
                appendUtf8(out, *code);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}
