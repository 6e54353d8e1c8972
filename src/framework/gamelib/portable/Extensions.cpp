/*
 * Assembles the text before the match, the new value and the text after it into a fresh string.
 */
#include "gamelib/portable/Extensions.h"

std::string Extensions::ReplaceFirst(std::string_view text, std::string_view oldValue,
                                     std::string_view newValue) {
    // An empty oldValue matches at 0, so newValue is put in front.
    std::size_t at = text.find(oldValue);
    if (at == std::string_view::npos) return std::string(text);
    std::string result;
    result.reserve(text.size() - oldValue.size() + newValue.size());
    result.append(text.substr(0, at));
    result.append(newValue);
    result.append(text.substr(at + oldValue.size()));
    return result;
}
