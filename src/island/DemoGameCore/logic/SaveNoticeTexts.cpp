/*
 * Turns the report of reading the save into the notice shown at start-up, and holds the texts of
 * the New Game question. startupNotice() checks the report in a fixed order (file that can't be
 * opened, damaged or missing save, left-out entries), collects a paragraph for each finding and
 * joins them at the end. The findings are separate, so several paragraphs can appear together.
 */
#include "DemoGameCore/logic/SaveNoticeTexts.h"

#include <filesystem>
#include <vector>

#include "gamelib/portable/PortableFeatures.h"

namespace {

// CN gets the Chinese text and any other language the English one. The result is a std::string, so
// callers can append to it.
std::string pick(Language language, const char* english, const char* chinese) {
    return language == Language::CN ? chinese : english;
}

// The files set aside, by name only: the player finds them beside the save.
std::string keptNames(const std::vector<std::string>& paths) {
    // Two paths ending in a.json and b.json give "a.json, b.json"; an empty list gives an empty
    // string.
    std::string names;
    for (const std::string& path : paths) {
        if (!names.empty()) names += ", ";
        names += std::filesystem::path(path).filename().string();
    }
    return names;
}

}  // namespace

std::string SaveNoticeTexts::startupNotice(Language language, const SaveReadReport& report) {
    std::vector<std::string> paragraphs;
    // The optional holds the file's name for the message, so it is read only after this check.
    if (report.unopenableFile) {
        paragraphs.push_back(PortableFeatures::stringFormat(
            pick(language, "Your saved game cannot be opened: {0}. Nothing will be saved over it.",
                 "无法打开存档：{0}。不会覆盖该文件。"),
            *report.unopenableFile));
    }
    // Damage is looked at before absence: when both flags are set, only the damage is told, and
    // its text already says whether a backup was loaded.
    if (report.damagedFileFound) {
        const std::string names = keptNames(report.keptDamagedFiles);
        if (report.restoredFromBackup) {
            paragraphs.push_back(PortableFeatures::stringFormat(
                pick(language,
                     "Your saved game could not be read, so its backup was loaded. The unreadable file was "
                     "kept as {0}.",
                     "存档无法读取，已载入备份存档。无法读取的文件已另存为 {0}。"),
                names));
        } else {
            paragraphs.push_back(PortableFeatures::stringFormat(
                pick(language,
                     "Your saved game could not be read and no backup could be loaded. The file was kept as "
                     "{0}.",
                     "存档无法读取，也没有可用的备份。该文件已另存为 {0}。"),
                names));
        }
    } else if (report.saveWasMissing) {
        paragraphs.push_back(pick(language, "Your saved game was missing, so its backup was loaded.",
                                  "存档文件缺失，已载入备份存档。"));
    }
    // Independent of the branches above, so a restored backup that also lost entries gets both
    // paragraphs.
    if (!report.repairs.empty()) {
        const std::string count = std::to_string(report.repairs.size());
        // The file name is mentioned only if a copy was kept; otherwise the shorter text with the
        // count alone is used.
        if (report.repairedCopy) {
            paragraphs.push_back(PortableFeatures::stringFormat(
                pick(language,
                     "{0} entries of your saved game could not be used and were left out. The original file "
                     "was kept as {1}.",
                     "存档中有 {0} 项无法使用，已略去。原文件已另存为 {1}。"),
                count, *report.repairedCopy));
        } else {
            paragraphs.push_back(PortableFeatures::stringFormat(
                pick(language, "{0} entries of your saved game could not be used and were left out.",
                     "存档中有 {0} 项无法使用，已略去。"),
                count));
        }
    }
    std::string notice;
    for (const std::string& paragraph : paragraphs) {
        // The blank line goes in front of every paragraph but the first, so the notice neither
        // starts nor ends with one.
        if (!notice.empty()) notice += "\n\n";
        notice += paragraph;
    }
    return notice;
}

std::string SaveNoticeTexts::newGameQuestion(Language language) {
    return pick(language,
                "Start a new game? Your saved island will be replaced; a copy is kept in the save folder.",
                "开始新游戏？已保存的岛屿将被替换，存档文件夹中会保留一份副本。");
}

std::string SaveNoticeTexts::okLabel(Language language) {
    return pick(language, "OK", "确定");
}

std::string SaveNoticeTexts::startLabel(Language language) {
    return pick(language, "Start", "开始");
}

std::string SaveNoticeTexts::cancelLabel(Language language) {
    return pick(language, "Cancel", "取消");
}
