/*
 * Supplies the warning and its quit button in one language or in both; the combined forms call the
 * single ones, so each wording is kept in one place.
 */
#include "DemoGameCore/logic/SaveInUseTexts.h"

namespace SaveInUseTexts {

std::string message(Language language) {
    return language == Language::CN
               ? "绿岛已在使用此存档运行。请先关闭另一个窗口。"
               : "Verdalo Island is already running with this save. Close the other window first.";
}

std::string quitLabel(Language language) {
    return language == Language::CN ? "退出" : "Quit";
}

std::vector<std::string> messageInEveryLanguage() {
    return {message(Language::EN), message(Language::CN)};
}

// Gives "Quit / 退出", one label for both languages.
std::string quitLabelInEveryLanguage() {
    return quitLabel(Language::EN) + " / " + quitLabel(Language::CN);
}

}  // namespace SaveInUseTexts
