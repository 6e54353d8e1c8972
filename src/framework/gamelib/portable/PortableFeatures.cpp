/*
 * Fills a template in two passes over one growing string, the "%s" marks first and the "{i}" marks
 * after them.
 */
#include "gamelib/portable/PortableFeatures.h"

#include "gamelib/portable/Extensions.h"

std::string PortableFeatures::stringFormat(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string result(format);
    for (const FormatArg& arg : args) {
        result = Extensions::ReplaceFirst(result, "%s", arg.text());
    }
    // This pass also sees text that earlier arguments brought in: "{0}" with the arguments "{1}"
    // and "b" ends as "b".
    std::size_t i = 0;
    for (const FormatArg& arg : args) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        std::size_t at = 0;
        // Replaces left to right without rescanning inserted text, like an ordinary replace-all.
        while ((at = result.find(placeholder, at)) != std::string::npos) {
            result.replace(at, placeholder.size(), arg.text());
            at += arg.text().size();
        }
        ++i;
    }
    return result;
}
