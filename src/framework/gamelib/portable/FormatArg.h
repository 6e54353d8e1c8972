#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "gamelib/portable/FloatText.h"

// One argument of PortableFeatures::stringFormat, reduced to its ordinary text form.
// An absent argument (nullptr, an empty optional, a null pointer) reads "null".
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* s) : text_(s ? std::optional<std::string>(s) : std::nullopt) {}
    FormatArg(std::string s) : text_(std::move(s)) {}
    FormatArg(std::string_view s) : text_(std::string(s)) {}
    FormatArg(bool b) : text_(b ? "true" : "false") {}
    FormatArg(char c) : text_(std::string(1, c)) {}

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : text_(std::to_string(v)) {}

    template <std::floating_point T>
    FormatArg(T v) : text_(floatText(v)) {}

    template <class T>
    FormatArg(const std::optional<T>& v) {
        if (v) text_ = FormatArg(*v).text_;
    }

    // Anything with a toShowText() member (grid positions and the like).
    template <class T>
    requires requires(const T& t) {
        { t.toShowText() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& v) : text_(v.toShowText()) {}

    const std::string& text() const {
        static const std::string kNull = "null";
        return text_ ? *text_ : kNull;
    }

private:
    template <std::floating_point T>
    static std::string floatText(T v) {
        static_assert(sizeof(T) <= sizeof(double), "long double has no text form here");
        return FloatText::shortest(v);
    }

    std::optional<std::string> text_;
};
