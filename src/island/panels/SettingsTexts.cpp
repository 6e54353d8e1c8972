/*
 * Joins the captions of the framework's settings page with the island's own rows into one table
 * per language. The tables are filled by position, so the order of members in the structs decides
 * which text lands where.
 */
#include "panels/SettingsTexts.h"

#include "enginecore/PlayerSettingsPage.h"

namespace panels {
namespace {

// The island's rows; the framework's page says the rest.
struct IslandRows {
    std::string_view invertX;
    std::string_view invertY;
    std::string_view fullscreen;
    std::string_view offlineProgress;
    std::string_view questTexts;
    std::string_view questTextsGameLanguage;
    std::string_view questTextsOriginal;
    std::string_view damagedNotice;
};

// The values follow the member order of IslandRows. All members have the same type, so two swapped
// texts would still compile and show under the wrong rows.
constexpr IslandRows ENGLISH{
    "Invert camera X", "Invert camera Y",
    "Fullscreen",      "Offline progress",
    "Quest texts",     "Game language",
    "中文 (original)", "The settings file was damaged and set aside; default settings are used",
};

constexpr IslandRows CHINESE{
    "镜头左右反转", "镜头上下反转", "全屏",         "离线收益",
    "任务文本",     "游戏语言",     "中文（原文）", "设置文件已损坏并另存，已使用默认设置",
};

SettingsTexts textsOf(Language language) {
    const PlayerSettingsPageTexts& page = PlayerSettingsPageTexts::of(language);
    // Every language other than EN takes the Chinese rows, the same split as in of().
    const IslandRows& rows = language == Language::EN ? ENGLISH : CHINESE;
    // Again by position, here in the order of SettingsTexts: page and island texts alternate, so a
    // new member needs its value at the matching place.
    return {page.title,
            page.music,
            page.effects,
            page.language,
            page.languageHint,
            rows.invertX,
            rows.invertY,
            page.numbers,
            page.fullNumbers,
            page.shortNumbers,
            rows.fullscreen,
            rows.offlineProgress,
            rows.questTexts,
            rows.questTextsGameLanguage,
            rows.questTextsOriginal,
            page.on,
            page.off,
            page.back,
            rows.damagedNotice};
}

}  // namespace

const SettingsTexts& SettingsTexts::of(Language language) {
    // Both tables are built on the first call, whichever language is asked for, and the returned
    // reference stays valid until the program ends.
    static const SettingsTexts english = textsOf(Language::EN);
    static const SettingsTexts chinese = textsOf(Language::CN);
    return language == Language::EN ? english : chinese;
}

}  // namespace panels
