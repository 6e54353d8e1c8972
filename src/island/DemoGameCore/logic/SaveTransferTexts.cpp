/*
 * Composes the labels, questions and reports shown when saves are exported, imported, listed or
 * restored. Fixed texts come straight from pick(), while those with values fill numbered
 * placeholders. The two larger builders, preview() and pointLine(), both rely on stageName() and
 * when(), and pointLine() adds pointKind(). Nothing here keeps state or changes a save; callers do
 * the work and pass in its outcome.
 */
#include "DemoGameCore/logic/SaveTransferTexts.h"

#include <ctime>

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/portable/PortableFeatures.h"

namespace {

// Only CN selects Chinese, so any other language falls back to English. Both texts must be given,
// as a std::string cannot be made from a null pointer.
std::string pick(Language language, const char* english, const char* chinese) {
    return language == Language::CN ? chinese : english;
}

}  // namespace

namespace SaveTransferTexts {

std::string exportLabel(Language language) {
    return pick(language, "Export save", "导出存档");
}
std::string importLabel(Language language) {
    return pick(language, "Import save", "导入存档");
}
std::string earlierIslandsLabel(Language language) {
    return pick(language, "Earlier islands", "历史存档");
}
std::string saveRowLabel(Language language) {
    return pick(language, "Save", "存档");
}
std::string okLabel(Language language) {
    return pick(language, "OK", "确定");
}
std::string cancelLabel(Language language) {
    return pick(language, "Cancel", "取消");
}
std::string backLabel(Language language) {
    return pick(language, "Back", "返回");
}
std::string importConfirmLabel(Language language) {
    return pick(language, "Import", "导入");
}
std::string restoreLabel(Language language) {
    return pick(language, "Restore", "恢复");
}

// Reuses the button's label, so the title always matches what the player pressed.
std::string exportTitle(Language language) {
    return exportLabel(language);
}

// The two flags are independent: the first chooses between "Downloaded as" and "Saved as", the
// second tells how the clipboard copy went, which gives four possible messages.
std::string exported(Language language, const std::string& where, bool downloaded, bool codeCopied) {
    std::string text =
        PortableFeatures::stringFormat(downloaded ? pick(language, "Downloaded as {0}", "已下载为 {0}")
                                                  : pick(language, "Saved as {0}", "已保存为 {0}"),
                                       where);
    text += "\n\n";
    // A failed clipboard copy is told as a second paragraph and doesn't turn the message into a
    // failure, because the file itself was written.
    text += codeCopied
                ? pick(language, "The save code is on the clipboard: paste it anywhere to carry your island.",
                       "存档码已复制到剪贴板，可以粘贴到任何地方带走你的岛屿。")
                : pick(language, "The save code could not be put on the clipboard.",
                       "无法把存档码复制到剪贴板。");
    return text;
}

// The reason is inserted as it comes, so it reads in whatever language the caller supplies.
std::string exportFailed(Language language, const std::string& reason) {
    return PortableFeatures::stringFormat(
        pick(language, "The save could not be exported: {0}", "无法导出存档：{0}"), reason);
}

std::string nothingToExport(Language language) {
    return pick(language, "There is no saved island to export yet.", "还没有可以导出的岛屿存档。");
}

std::string importTitle(Language language) {
    return importLabel(language);
}

std::string importQuestion(Language language) {
    return pick(language, "Import this island?", "导入这个岛屿？");
}

// The ways to hand over a save differ: a browser page takes a paste, a chosen file or a dropped
// one, while the window takes a copied code or a dropped file.
std::string nothingOnClipboard(Language language, bool browser) {
    return browser ? pick(language,
                          "There is no save code on the clipboard. Paste a save code into this page, or "
                          "choose or drop an exported save file.",
                          "剪贴板里没有存档码。请把存档码粘贴到此页面，或选择、拖入导出的存档文件。")
                   : pick(language,
                          "There is no save code on the clipboard. Copy a save code first, or drop an "
                          "exported save file on this window.",
                          "剪贴板里没有存档码。请先复制存档码，或把导出的存档文件拖到此窗口。");
}

std::string chooseOrPaste(Language language) {
    return pick(language, "Choose an exported save file, or paste a save code into this page.",
                "请选择导出的存档文件，或把存档码粘贴到此页面。");
}

std::string refusedTitle(Language language) {
    return pick(language, "This save cannot be used", "无法使用此存档");
}

std::string refusal(Language language, SaveImportProblem problem) {
    std::string why;
    // There is no default case; a problem added to the enum needs its own case here, or the
    // message would start with an empty reason.
    switch (problem) {
        case SaveImportProblem::Empty:
            why = pick(language, "It is empty.", "内容是空的。");
            break;
        case SaveImportProblem::NotASave:
            why = pick(language, "This is neither a save code nor a save file.",
                       "这既不是存档码，也不是存档文件。");
            break;
        case SaveImportProblem::OtherGame:
            why = pick(language, "This is a save code of another game.", "这是另一个游戏的存档码。");
            break;
        case SaveImportProblem::NewerVersion:
            why = pick(language,
                       "This save code comes from a newer version of the game: update the game to import it.",
                       "此存档码来自更新版本的游戏，请更新游戏后再导入。");
            break;
        case SaveImportProblem::Truncated:
            why = pick(language,
                       "This save code is incomplete: part of it was not copied. Copy the whole code.",
                       "此存档码不完整，有一部分没有复制到。请复制完整的存档码。");
            break;
        case SaveImportProblem::Altered:
            why = pick(language, "This save code was changed or mistyped: it does not match its checksum.",
                       "此存档码被改动或输错了，与它的校验码不符。");
            break;
        case SaveImportProblem::Damaged:
            why = pick(language, "This save is damaged and cannot be read.", "此存档已损坏，无法读取。");
            break;
        case SaveImportProblem::TooLarge:
            why = pick(language, "This is larger than any save can be.", "超出了存档可能的大小。");
            break;
        case SaveImportProblem::NoGame:
            why = pick(language, "This save holds no island, only settings.", "此存档里没有岛屿，只有设置。");
            break;
        case SaveImportProblem::Unreadable:
            why = pick(language, "The file cannot be read.", "无法读取此文件。");
            break;
    }
    // Added for every problem alike, so callers must show a refusal only while the player's save
    // is still untouched.
    return why + "\n\n" + pick(language, "Nothing was changed.", "没有做任何改动。");
}

std::string replaceFailed(Language language) {
    return pick(language, "The island could not be written, so your save is as it was.",
                "无法写入这个岛屿，你的存档保持原样。");
}

std::string restoreTitle(Language language) {
    return pick(language, "Go back to this island?", "回到这个岛屿？");
}

// An empty optional equals none of the ids, so a missing stage and an unfamiliar one both end at
// "Stage unknown".
std::string stageName(Language language, const std::optional<std::string>& stageId) {
    if (stageId == StageId::STAGE_1) return pick(language, "Stage 1", "关卡1");
    if (stageId == StageId::STAGE_2) return pick(language, "Stage 2", "关卡2");
    if (stageId == StageId::STAGE_3) return pick(language, "Stage 3", "关卡3");
    return pick(language, "Stage unknown", "未知关卡");
}

// Always in UTC, so the same save shows the same time on every machine. For example, 90061 seconds
// is one day, one hour, one minute and one second, and reads "1970-01-02 01:01 UTC"; the seconds
// are dropped.
std::string when(Language language, std::optional<int64_t> unixSeconds) {
    // Only a missing value is unknown; 0 is a real time and reads "1970-01-01 00:00 UTC".
    if (!unixSeconds) return pick(language, "unknown", "未知");
    const std::time_t seconds = static_cast<std::time_t>(*unixSeconds);
    std::tm utc{};
    // gmtime_r returns null when the year doesn't fit the tm structure, so an absurd number in a
    // save shows as unknown. It fills the local structure and not a shared buffer.
    if (gmtime_r(&seconds, &utc) == nullptr) return pick(language, "unknown", "未知");
    // The usual text takes 20 characters and a terminator, so even a year of many digits fits.
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// Serves any island about to replace the present one. The summary describes the incoming island,
// while the achievement total comes from the caller, so 3 reached out of 20 reads "Achievements:
// 3/20".
std::string preview(Language language, const IslandSaveSummary& summary, std::size_t achievementsInAll,
                    std::optional<int64_t> savedAtUnixSeconds, std::size_t repairs, NumberNotation notation) {
    std::string text = stageName(language, summary.stageId) + "\n";
    text += PortableFeatures::stringFormat(pick(language, "Coins: {0}", "金币：{0}"),
                                           formatAmount(summary.coins, notation)) +
            "\n";
    text += PortableFeatures::stringFormat(pick(language, "Wood: {0}", "木材：{0}"),
                                           formatAmount(summary.wood, notation)) +
            "\n";
    text += PortableFeatures::stringFormat(pick(language, "Constructions: {0}", "建筑：{0}"),
                                           std::to_string(summary.constructions)) +
            "\n";
    text += PortableFeatures::stringFormat(pick(language, "Achievements: {0}/{1}", "成就：{0}/{1}"),
                                           std::to_string(summary.achievements),
                                           std::to_string(achievementsInAll)) +
            "\n";
    // No line break here: the optional repairs line and the closing paragraph each bring their own
    // in front.
    text += PortableFeatures::stringFormat(pick(language, "Saved: {0}", "保存时间：{0}"),
                                           when(language, savedAtUnixSeconds));
    // Left out entirely at zero, so an intact save shows no line about lost entries.
    if (repairs > 0) {
        text += "\n" + PortableFeatures::stringFormat(
                           pick(language, "{0} entries could not be used and are left out.",
                                "有 {0} 项无法使用，已略去。"),
                           std::to_string(repairs));
    }
    // A promise to the player: the code that replaces the island must keep the present one first.
    text += "\n\n" + pick(language, "The island you have now is kept among the earlier islands.",
                          "你现在的岛屿会保存在历史存档中。");
    return text;
}

std::string earlierIslandsTitle(Language language) {
    return earlierIslandsLabel(language);
}

std::string noEarlierIslands(Language language) {
    return pick(language,
                "No earlier islands yet. One is kept every hour of play, and before every New Game, import "
                "and restore.",
                "还没有历史存档。每玩一小时，以及每次新游戏、导入和恢复之前，都会保存一份。");
}

// The kinds are stored strings, compared exactly. A new kind needs a line here, or the player sees
// its raw name.
std::string pointKind(Language language, const std::string& kind) {
    if (kind == RestorePointKinds::HOURLY) return pick(language, "Hourly", "每小时");
    if (kind == RestorePointKinds::NEW_GAME) return pick(language, "Before New Game", "新游戏前");
    if (kind == RestorePointKinds::IMPORT) return pick(language, "Before import", "导入前");
    if (kind == RestorePointKinds::RESTORE) return pick(language, "Before restore", "恢复前");
    // An unmatched kind is shown as it is, so the entry still has some label.
    return kind;
}

// Gives an entry of two text lines: time and kind above, then stage, coins and achievements, or a
// note that the save can't be read.
std::string pointLine(Language language, int64_t keptAtUnixSeconds, const std::string& kind,
                      const std::optional<IslandSaveSummary>& summary, std::size_t achievementsInAll,
                      NumberNotation notation) {
    std::string line = when(language, keptAtUnixSeconds) + " · " + pointKind(language, kind) + "\n";
    // Returns before the summary is dereferenced below. Time and kind don't come from the summary,
    // so even an unreadable point can be told apart in the list.
    if (!summary) return line + pick(language, "This one cannot be read.", "此存档无法读取。");
    line += stageName(language, summary->stageId) + " · ";
    line += PortableFeatures::stringFormat(pick(language, "Coins {0}", "金币 {0}"),
                                           formatAmount(summary->coins, notation));
    line += " · ";
    line += PortableFeatures::stringFormat(pick(language, "Achievements {0}/{1}", "成就 {0}/{1}"),
                                           std::to_string(summary->achievements),
                                           std::to_string(achievementsInAll));
    return line;
}

std::string storageNotice(Language language) {
    return pick(
        language,
        "This browser may clear this save without asking. Export it to keep a copy of your island safe.",
        "此浏览器可能会在不询问的情况下清除这份存档。导出一份，妥善保存你的岛屿。");
}

}  // namespace SaveTransferTexts
