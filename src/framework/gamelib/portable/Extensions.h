#pragma once

#include <string>
#include <string_view>

struct Extensions {
    // Replaces the first occurrence of oldValue; returns the text unchanged when there is none.
    static std::string ReplaceFirst(std::string_view text, std::string_view oldValue,
                                    std::string_view newValue);
};
