/*
 * Builds the log text of the system settings.
 */
#include "gamelib/save/SystemSettingSaveData.h"

namespace {
std::string languageName(Language language) {
    switch (language) {
        case Language::CN:
            return "CN";
        case Language::EN:
            return "EN";
    }
    // A value with no case above, such as 7, appears as its number.
    return std::to_string(static_cast<int32_t>(language));
}
}  // namespace

std::string SystemSettingSaveData::ToString() const {
    return "SystemSettingSaveData(language=" + languageName(language) + ")";
}
