/*
 * Translates by comparing a notice with the text constants of the components that send it, so a
 * changed constant needs no change here.
 */
#include "DemoGameCore/logic/PlayNoticeTexts.h"

#include <string_view>

#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"

namespace PlayNoticeTexts {

namespace {
constexpr std::string_view GOVERNMENT_WORD = "政府";
}

std::string notification(const std::string& data, Language language) {
    // Any language but EN gets the sent text untouched.
    if (language != Language::EN) return data;
    if (data == GovernmentProficiencyComponent::REWARD_TEXT) return "A government reward";
    if (data == GovernmentProficiencyComponent::PUNISH_TEXT) return "A government fine";
    const std::string_view close = OrganizationProficiencyComponent::CLOSE_TEXT;
    // Matched by prefix, because positions follow the fixed part; whatever comes after it is
    // appended unchanged behind the colon.
    if (data.starts_with(close))
        return "Shut down by the environmental organization:" + data.substr(close.size());
    return data;
}

// Needs the text as sent: the English results of notification() don't contain the word.
bool isGovernment(const std::string& data) {
    return data.find(GOVERNMENT_WORD) != std::string::npos;
}

std::string saveDone(Language language, bool isAuto) {
    if (language == Language::EN) return isAuto ? "Autosaved!" : "Saved!";
    return isAuto ? "自动保存成功！" : "保存成功！";
}

}  // namespace PlayNoticeTexts
