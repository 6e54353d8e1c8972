/*
 * Pins the exact player-facing texts built from a save read report, in English and Chinese. Each
 * report below starts empty and fills in the fields for one situation, so the expected string
 * shows which field brings in which paragraph. The second test checks the new-game question and
 * the button labels, which take a language and no report.
 */
#include "DemoGameCore/logic/SaveNoticeTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNoticeTexts, EachFindingHasItsParagraphInBothLanguages) {
    SaveReadReport nothing;
    EXPECT_EQ(SaveNoticeTexts::startupNotice(Language::EN, nothing), "");

    SaveReadReport locked;
    locked.unopenableFile = "/data/save.json";
    EXPECT_EQ(SaveNoticeTexts::startupNotice(Language::EN, locked),
              "Your saved game cannot be opened: /data/save.json. Nothing will be saved over it.");
    EXPECT_EQ(SaveNoticeTexts::startupNotice(Language::CN, locked),
              "无法打开存档：/data/save.json。不会覆盖该文件。");

    // Two findings at once give two paragraphs split by a blank line, the damaged file first. Kept
    // files are listed in order by file name without their folder, and the repairs appear as their
    // count, 3, not as their texts.
    SaveReadReport both;
    both.damagedFileFound = true;
    both.keptDamagedFiles = {"/data/save.json.unreadable-X", "/data/save.json.bak.unreadable-X"};
    both.repairs = {"one", "two", "three"};
    both.repairedCopy = "save.json.repaired-Y";
    EXPECT_EQ(
        SaveNoticeTexts::startupNotice(Language::EN, both),
        "Your saved game could not be read and no backup could be loaded. The file was kept as "
        "save.json.unreadable-X, save.json.bak.unreadable-X.\n\n"
        "3 entries of your saved game could not be used and were left out. The original file was kept as "
        "save.json.repaired-Y.");
    EXPECT_EQ(SaveNoticeTexts::startupNotice(Language::CN, both),
              "存档无法读取，也没有可用的备份。该文件已另存为 save.json.unreadable-X, "
              "save.json.bak.unreadable-X。\n\n存档中有 3 项无法使用，已略去。原文件已另存为 "
              "save.json.repaired-Y。");

    // With no repairedCopy, the sentence about the kept original is left out.
    SaveReadReport uncopied;
    uncopied.repairs = {"one"};
    EXPECT_EQ(SaveNoticeTexts::startupNotice(Language::EN, uncopied),
              "1 entries of your saved game could not be used and were left out.");
}

TEST(SaveNoticeTexts, NewGameQuestionAndLabels) {
    EXPECT_EQ(SaveNoticeTexts::newGameQuestion(Language::CN),
              "开始新游戏？已保存的岛屿将被替换，存档文件夹中会保留一份副本。");
    EXPECT_EQ(SaveNoticeTexts::startLabel(Language::CN), "开始");
    EXPECT_EQ(SaveNoticeTexts::cancelLabel(Language::CN), "取消");
    EXPECT_EQ(SaveNoticeTexts::okLabel(Language::EN), "OK");
}

}  // namespace
